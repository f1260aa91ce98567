#pragma once

#include "core/views/MVK_EventView.h"
#include "games/handcricket/protocol/HC_Records.h"
#include "platform/tween/Tween.h"

namespace ostrel::handcricket {

/// The coin that is tossed at the start of the first innings, and lands on the player's part.
class HC_TossEventView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, coinImage)
    SCENE_REF(QQuickItem, batSprite)
    SCENE_REF(QQuickItem, ballSprite)

public:
    static constexpr double FlipSeconds = 0.18;
    static constexpr int Flips = 8;
    static constexpr double ShownSeconds = 1.25;

    Signal<> OnTossDone;
    Signal<QString> PlaySound;

    using MVK_EventView::MVK_EventView;

    HC_PlayerRole playerRole = HC_PlayerRole::Batsman;

    void SetTossResult(HC_PlayerRole role) { playerRole = role; }
    void PlayTossAudio();
    void SetBatBall();
    void DisableToss();
    /// Hides it at once, as when the innings has begun already.
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override { tossAnimator.Kill(); }

private:
    Tween tossAnimator;
    RoutineHandle disabling;
};

} // namespace ostrel::handcricket

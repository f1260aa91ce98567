#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

namespace ostrel::megatournament {

/// Over the board: the moves left, and the notices of an extra move and of a pawn's home bonus.
class MT_GameManager : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, moveLeftText)
    SCENE_REF(ostrel::Label, extraMovesText)
    SCENE_REF(ostrel::Label, pawnHomeBonusText)
    SCENE_REF(QQuickItem, rewardAnimationObject)

public:
    using MVK_EventView::MVK_EventView;

    void UpdateRemainingMoves(int movesLeft);
    void ExtraMoveRewarded(bool turnRewarded);
    /// `score` as it is to show, as "50".
    void PawnHomeBonusAnimation(const QString& score);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine AnimateExtraMoveNotification(QQuickItem* objectToAnimate, QQuickItem* parentObject, Tween* tween);

    Tween rewardTween;
    Tween homeBonusTween;
};

} // namespace ostrel::megatournament

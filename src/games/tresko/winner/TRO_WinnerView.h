#pragma once

#include "core/views/MVK_EventView.h"
#include "games/tresko/match/protocol/TRO_TableRecords.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/effects/Confetti.h"
#include "ui/pictures/Picture.h"

namespace ostrel::tresko {

/// The banner that the winner's seat raises when the game ends, with the way back to the lobby.
class TRO_WinnerView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    SCENE_REF(ostrel::Label, userNameText)
    SCENE_REF(ostrel::Label, amountWonText)
    SCENE_REF(ostrel::Button, homeButton)
    SCENE_REF(QQuickItem, gameOverObject)
    SCENE_REF(QQuickItem, backgroundRect)
    SCENE_REF(ostrel::Confetti, confetti)

public:
    using MVK_EventView::MVK_EventView;

    /// The cards' information is not shown.
    TRO_WinnerView* SetData(const TRO_PlayerVo& winner, const QString& amount,
                            const std::optional<TRO_PlayerCardsInfoVo>& cards = {});
    /// Pops up at a place of the world.
    TRO_WinnerView* Show(QPointF position);
    void SetGameOver(const QString& amount);

protected:
    void OnCreate() override;
    void OnEnable() override { confetti->Play(); }

private:
    Tween showTween;
};

} // namespace ostrel::tresko

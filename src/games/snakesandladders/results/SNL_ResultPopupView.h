#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/results/PlayAgainCountdown.h"
#include "games/common/results/ResultPlayerData.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "ui/effects/Confetti.h"

namespace ostrel::snakesandladders {

/// The end of a match: the room, one row a player in the server's order, the player's win or loss, and play again,
/// home, rate us and feedback.
class SNL_ResultPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, winObject)
    SCENE_REF(QQuickItem, lostObject)
    SCENE_REF(ostrel::Label, titleText)
    SCENE_REF(ostrel::Label, roomCodeText)
    SCENE_LIST(ostrel::games::ResultPlayerData, resultPlayersData)
    SCENE_REF(ostrel::games::PlayAgainCountdown, playAgain)
    SCENE_REF(ostrel::Button, homeButton)
    SCENE_REF(ostrel::Button, rateUsButton)
    SCENE_REF(ostrel::Button, feedbackButton)
    SCENE_REF(ostrel::Confetti, confettiParticles)

public:
    Signal<> HomeEventClick;
    Signal<> RateUsEventClick;
    Signal<> FeedbackEventClick;

    using MVK_PanelView::MVK_PanelView;

    /// `myPlayerId` finds the player's own row; without it no banner shows and no sound plays.
    void SetPlayerResultData(const SNL_GameEndedResVo& result, const QString& myPlayerId);

protected:
    void OnCreate() override;
};

/// Leads on from the result: again to the same table type, home to the lobby, to a review or to feedback.
class SNL_ResultPopupMediator : public MVK_EventMediator {
public:
    ViewOf<SNL_ResultPopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    void OnPlayAgainClick();
    void OnHomeClick();

    Inject<SNL_IGameModel> gameModel{this};
};

} // namespace ostrel::snakesandladders

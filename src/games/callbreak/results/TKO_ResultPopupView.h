/*
 * Declares the popup that ends a game: the request that opens it, the view with its scene items,
 * and the mediator between view and model. The request carries the room code and the result; the
 * mediator reads both on start and passes them to the view. Clicks travel the other way, as the
 * view's signals.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/results/PlayAgainCountdown.h"
#include "games/common/results/ResultPlayerData.h"
#include "ui/effects/Confetti.h"

namespace ostrel::callbreak {

/// Opens the result with the "gameEnded" payload.
struct TKO_ResultPopupVo : MVK_PopupVo {
    // The popup name is chosen by the caller and handed to the base; the result is copied, so the
    // caller's own may go away afterwards.
    TKO_ResultPopupVo(const QString& name, const QString& roomCode, const TKO_GameEndedResVo& result)
        : MVK_PopupVo(name)
        , RoomCode(roomCode)
        , gameEndedResVo(result)
    {
    }

    QString RoomCode = "";
    // Optional in type although the constructor always fills it; the mediator checks it before
    // reading.
    std::optional<TKO_GameEndedResVo> gameEndedResVo;
};

/// The end of the game: every player's total and winnings, the own outcome, and the ways on.
class TKO_ResultPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, scoreboardButton)
    SCENE_REF(ostrel::games::PlayAgainCountdown, playAgain)
    SCENE_REF(ostrel::Button, homeButton)
    SCENE_REF(ostrel::Button, rateUsButton)
    SCENE_REF(ostrel::Button, feedbackButton)
    SCENE_REF(ostrel::Label, titleMsgText)
    SCENE_REF(ostrel::Label, roomcodeText)
    SCENE_LIST(ostrel::games::ResultPlayerData, resultPlayersData)
    SCENE_REF(QQuickItem, winFrame)
    SCENE_REF(QQuickItem, lostFrame)
    SCENE_REF(ostrel::Confetti, confettiParticles)

public:
    // Raised by the scene's buttons once OnCreate has tied them together; play again has its own
    // signal on the playAgain item.
    Signal<> ScoreboardButtonClick;
    Signal<> HomeButtonClick;
    Signal<> RateUsClickEvent;
    Signal<> FeedBackClickEvent;

    // Holds its value only after SetWinOrLostScreenData has run; until then it is false and
    // leaving asks for no review.
    bool CanShowRateUs = false;

    void SetScoreBoardActive(bool active) { scoreboardButton->setVisible(active); }
    void SetPlayerResultData(const TKO_GameEndedResVo& result);
    /// Returns whether the own player won; one who is not listed lost.
    bool SetWinOrLostScreenData(const TKO_GameEndedResVo& result, const QString& myPlayerId, const QString& roomCode);

protected:
    void OnCreate() override;
};

class TKO_ResultPopupMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_ResultPopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    void OnScoreboardClicked();
    void OnPlayAgainClick();
    void OnHomeClicked();
    // True when the player pressed the rating button, false when the question merely follows from
    // leaving.
    void AskForReview(bool isForced);

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
};

} // namespace ostrel::callbreak

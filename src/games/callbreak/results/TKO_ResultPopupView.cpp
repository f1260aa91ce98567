/*
 * Shows how a finished game turned out and offers the ways on from there. The view turns button
 * clicks into signals and fills its rows and frames; the mediator listens to those signals, feeds
 * the view from the popup's request and the game model, and acts on the choices. Both home and
 * play again leave through OnHomeClicked, which closes the game and may ask for a review. That
 * last step relies on CanShowRateUs, which the view works out while it is being filled.
 */
#include "games/callbreak/results/TKO_ResultPopupView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"

namespace ostrel::callbreak {

using namespace TKO_PanelConstants;

void TKO_ResultPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(scoreboardButton->Clicked, ScoreboardButtonClick);
    ListenToClick(homeButton->Clicked, HomeButtonClick);
    ListenToClick(rateUsButton->Clicked, RateUsClickEvent);
    ListenToClick(feedbackButton->Clicked, FeedBackClickEvent);
}

void TKO_ResultPopupView::SetPlayerResultData(const TKO_GameEndedResVo& result)
{
    // Stops at the shorter of the two lists. With 3 players and 4 row views the fourth view is not
    // touched and keeps what the scene gave it.
    for (qsizetype row = 0; row < std::min(result.players.size(), resultPlayersData.size()); ++row) {
        const Players& player = result.players[row];
        resultPlayersData[row]->Show({
            .name = player.GetName(),
            .avatar = player.GetAvatarSprite(),
            .score = player.totalScore,
            .winAmount = player.winAmount,
            .isWinner = player.isWinner,
        });
    }
}

bool TKO_ResultPopupView::SetWinOrLostScreenData(const TKO_GameEndedResVo& result, const QString& myPlayerId,
                                                 const QString& roomCode)
{
    // An id that is not in the list yields the end iterator, which counts as a loss.
    const auto mine = std::ranges::find(result.players, myPlayerId, &Players::playerId);
    const bool won = mine != result.players.end() && mine->isWinner;
    // Only a winner is offered the rating button, and only with reviews enabled in the config; in
    // every other case the feedback button takes its place.
    CanShowRateUs = won && appModel->AppConfig.reviews.IsEnabled();
    rateUsButton->setVisible(CanShowRateUs);
    feedbackButton->setVisible(!CanShowRateUs);
    winFrame->setVisible(won);
    lostFrame->setVisible(!won);
    if (won)
        confettiParticles->Play();
    localizationService->LocalizeText(titleMsgText, won ? "TKO_Gameplay_006" : "TKO_Gameplay_007");
    audioService->PlaySFX(won ? TKO_AudioConstants::GAME_WON : TKO_AudioConstants::GAME_LOSE);
    roomcodeText->SetPlainText(roomCode);
    return won;
}

void TKO_ResultPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ScoreboardButtonClick, &TKO_ResultPopupMediator::OnScoreboardClicked);
    Listen(view->playAgain->PlayAgainEventClick, &TKO_ResultPopupMediator::OnPlayAgainClick);
    Listen(view->HomeButtonClick, &TKO_ResultPopupMediator::OnHomeClicked);
    Listen(view->RateUsClickEvent, [this] { AskForReview(true); });
    Listen(view->FeedBackClickEvent, [this] {
        MVK_FeedbackPopupVo feedback(TKO_PopupNames::FEEDBACK_POPUP);
        feedback.ConfirmationPopupName = TKO_PopupNames::CONFIRMATION_POPUP;
        OpenPanel(std::move(feedback));
    });
}

void TKO_ResultPopupMediator::OnStart()
{
    const auto request = view->RequestAs<TKO_ResultPopupVo>();
    // Without a request or payload an empty result is shown: no row is filled and the outcome
    // reads as lost.
    const TKO_GameEndedResVo result =
        request && request->gameEndedResVo ? *request->gameEndedResVo : TKO_GameEndedResVo();
    // The scoreboard button is shown only if the model holds a scoreboard.
    view->SetScoreBoardActive(gameModel->ScoreBoardVo.has_value());
    view->SetPlayerResultData(result);
    view->SetWinOrLostScreenData(result, gameModel->MyPlayerID, request ? request->RoomCode : QString());
    // One who has walked away, and whose turns the server played, is not seated at one paid table after another.
    const int seconds = gameModel->Config ? gameModel->Config->features.playAgainTimer : 0;
    // The time is 0 when no config is loaded.
    view->playAgain->Begin(seconds, gameModel->PlayedHimself);
}

void TKO_ResultPopupMediator::OnScoreboardClicked()
{
    const bool landscape = gameModel->IsLandscapeOn();
    OpenPanel(TKO_ScoreboardPopVo(
        ByOrientation(landscape, TKO_PopupNames::SCOREBOARD_POPUP_PORTRAIT, TKO_PopupNames::SCOREBOARD_POPUP_LANDSCAPE),
        landscape));
}

void TKO_ResultPopupMediator::OnPlayAgainClick()
{
    // While offline the click does nothing, and the popup stays open for another try.
    if (!socketService->IsConnected())
        return;
    // Set before CloseGame goes out, so that its listeners already see that another game is
    // wanted.
    appModel->IsPlayingAgain = true;
    OnHomeClicked();
}

void TKO_ResultPopupMediator::OnHomeClicked()
{
    gameSignals->CloseGame.Dispatch();
    // Leaving asks unforced, and only a winner who could also see the rating button; that button
    // itself asks with isForced true.
    if (view->CanShowRateUs)
        AskForReview(false);
}

void TKO_ResultPopupMediator::AskForReview(bool isForced)
{
    appSignals->AskForReview.Dispatch(isForced, TKO_PopupNames::CONFIRMATION_POPUP);
}

} // namespace ostrel::callbreak

/*
 * Drives the screens that follow a match. On registering, the shared part takes the result from
 * the gameplay model and connects the buttons; on start, the lost or winner screen picks sound and
 * amount and calls ShowResult. Both home and play again lead to the lobby, and a flag in the app
 * model tells them apart.
 */
#include "games/ludo/results/KDO_ResultScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::ludo {

void KDO_ResultScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // The screen holds its own reference to the result, so OnRemove can tell whether the model
    // still has the same one or a newer one.
    result = gameplayModel->gameCompletedResVo;
    screen->tableIdText->SetPlainText(gameplayModel->TableId());
    Listen(screen->playAgain->PlayAgainEventClick, &KDO_ResultScreenMediator::OnPlayAgainClick);
    Listen(screen->HomeButtonClick, &KDO_ResultScreenMediator::OnHomeClick);
    Listen(screen->FeedbackButtonClick, [this] { OpenPanel(MVK_FeedbackPopupVo()); });
}

void KDO_ResultScreenMediator::OnRemove()
{
    // A reconnection may have stored the result for the screen that replaces this one.
    if (gameplayModel->gameCompletedResVo == result)
        gameplayModel->gameCompletedResVo.reset();
}

void KDO_ResultScreenMediator::ShowResult(const QString& sound, const QString& amount, bool playsAgainByItself)
{
    audioService->PlaySFX(sound);
    // Without a result the view gets an empty list and falls back to the amount.
    screen->SetPlayerResultData(result ? result->players : QList<Players>(), gameplayModel->gameMode(), amount);
    // Two conditions must hold for an automatic new game: the caller allows it and the result is
    // being watched. Without a config the timer gets 0.
    screen->playAgain->Begin(gameModel->Config ? gameModel->Config->features.playAgainTimer : 0,
                             playsAgainByItself && gameplayModel->isResultWatched);
}

void KDO_ResultScreenMediator::OnPlayAgainClick()
{
    // Offline the click does nothing and the player stays on the result.
    if (!socketService->IsConnected())
        return;
    // Set before the lobby opens, so that it is there to be read. The call below is virtual, so
    // the winner screen may ask for a review here as well.
    appModel->IsPlayingAgain = true;
    OnHomeClick();
}

void KDO_ResultScreenMediator::OnHomeClick()
{
    OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
}

void KDO_LostScreenMediator::OnStart()
{
    // Without standings the player left the table, or lost the seat to missed turns: one who is away would
    // otherwise pay for one table after another.
    const bool hasStandings = result && !result->players.isEmpty();
    ShowResult(KDO_AudioConstants::LOSING_SOUND, ToText(gameplayModel->EntryAmount), hasStandings);
}

void KDO_WinnerScreenMediator::OnRegister()
{
    KDO_ResultScreenMediator::OnRegister();
    Listen(view->RateUsButtonClick, [this] { AskForReview(true); });
}

void KDO_WinnerScreenMediator::OnStart()
{
    // Either part is enough: an amount without standings is still a result worth showing.
    if (result && !(result->players.isEmpty() && result->winningAmount.isEmpty()))
        return ShowResult(KDO_AudioConstants::WINNING_SOUND, result->winningAmount);
    LogError("OnStart", "There is no result to show");
    // The qualified call skips this class's override, so no review is asked for when there was no
    // win to show.
    KDO_ResultScreenMediator::OnHomeClick();
}

void KDO_WinnerScreenMediator::OnHomeClick()
{
    KDO_ResultScreenMediator::OnHomeClick();
    if (view->CanShowRateUs())
        AskForReview(false);
}

// True comes from the player's own click on the button, false from leaving the screen.
void KDO_WinnerScreenMediator::AskForReview(bool isForced)
{
    appSignals->AskForReview.Dispatch(isForced, MVK_PopupNames::CONFIRMATION_POPUP);
}

} // namespace ostrel::ludo

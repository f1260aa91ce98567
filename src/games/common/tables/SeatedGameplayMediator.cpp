/*
 * Handles how a player gets out of a seated game: by choice, by being removed, or because the game
 * is over. Each path takes its screen, popup and message names from `LeaveNames`, so one flow
 * serves every game.
 */
#include "games/common/tables/SeatedGameplayMediator.h"

#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/chat/ChatPopup.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/lobby/LeaveQuestion.h"

namespace ostrel::games {
namespace {

constexpr double ReviewDelay = 1;

} // namespace

void SeatedGameplayMediator::AskToLeave()
{
    MVK_ConfirmationPopupVo dialog = LeaveQuestion(LeaveNames().confirmationPopup);
    dialog.OnYesButtonClicked = Guard([this] {
        // The leave counts as voluntary only if `LeaveTable` reports success; otherwise a later
        // removal is still explained as inactivity.
        if (LeaveTable())
            LeftVoluntarily();
    });
    OpenPanel(dialog);
}

void SeatedGameplayMediator::OnOwnPlayerLeft()
{
    const SeatedLeaveNames names = LeaveNames();
    // Old popups go first and the lobby opens next, so the inactivity notice opened below is not
    // cleared with them.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    OpenScreen(names.lobbyScreen);
    if (!isPlayerLeftVoluntarily) {
        OpenInactivityConfirmationPopup();
        return;
    }
    if (!ReviewsAfterLeaving())
        return;
    // The screen is gone by then, so the delayed request holds the signals, not the mediator.
    coroutineService->Game.Schedule(ReviewDelay, [signals = appSignals.Get(), popup = names.confirmationPopup] {
        signals->AskForReview.Dispatch(false, popup);
    });
}

void SeatedGameplayMediator::OnGameOver(ChatTable& chat, const QString& game)
{
    // The chat may have no popup at this point.
    if (ChatPopupView* popup = chat.Popup())
        popup->CloseChatPopup(true);
    analyticsService->LogEvent("game_played");
    // The second event names the game: "rummy" logs "rummy_played".
    analyticsService->LogEvent(game + "_played");
}

void SeatedGameplayMediator::OpenGameOverPopup()
{
    const SeatedLeaveNames names = LeaveNames();
    MVK_ConfirmationPopupVo dialog = Notice("Common_006", names.gameOverMessage, names.confirmationPopup);
    // Here the lobby opens only once the player confirms, unlike in `OnOwnPlayerLeft`, where it
    // opens at once. The screen's name is copied into the handler, which runs after this method
    // has returned.
    dialog.OnYesButtonClicked = Guard([this, lobby = names.lobbyScreen] { OpenScreen(lobby); });
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    OpenPanel(dialog);
}

void SeatedGameplayMediator::OpenInactivityConfirmationPopup()
{
    const SeatedLeaveNames names = LeaveNames();
    OpenPanel(Notice("Common_005", names.inactivityMessage, names.confirmationPopup));
}

} // namespace ostrel::games

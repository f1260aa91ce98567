#include "games/common/tables/SeatedGameplayMediator.h"

#include "core/panels/MVK_DialogVo.h"
#include "core/panels/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/lobby/LeaveQuestion.h"

namespace ostrel::games {
namespace {

constexpr double ReviewDelay = 1;

} // namespace

void SeatedGameplayMediator::AskToLeave()
{
    MVK_ConfirmationPopupVo dialog = LeaveQuestion(LeaveNames().confirmationPopup);
    dialog.OnYesButtonClicked = Guard([this] {
        if (LeaveTable())
            isPlayerLeftVoluntarily = true;
    });
    OpenPanel(dialog);
}

void SeatedGameplayMediator::OnOwnPlayerLeft()
{
    const SeatedLeaveNames names = LeaveNames();
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::POPUP_LAYER);
    OpenScreen(names.lobbyScreen);
    if (!isPlayerLeftVoluntarily) {
        OpenInactivityConfirmationPopup();
        return;
    }
    // The screen is gone by then, so the delayed request holds the signals, not the mediator.
    coroutineService->Game.Schedule(ReviewDelay, [signals = appSignals.Get(), popup = names.confirmationPopup] {
        signals->AskForReview.Dispatch(false, popup);
    });
}

void SeatedGameplayMediator::OpenInactivityConfirmationPopup()
{
    MVK_ConfirmationPopupVo dialog(LeaveNames().confirmationPopup);
    dialog.Heading = "Common_005";
    dialog.Message = "Confirmation_115";
    dialog.YesButtonText = "Common_003";
    OpenPanel(dialog);
}

} // namespace ostrel::games

#include "games/rummy/dialogs/MYO_DialogViews.h"

#include "core/services/MVK_IAudioService.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"

namespace ostrel::rummy {

void MYO_PlayerDialogMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->ShowPlayerDialog, [this](const QString& message) {
        view->Show();
        view->SetDialog(message);
    });
    // Each round's start hides it: a hidden one is left alone, not styled again.
    Listen(gameSignals->HidePlayerDialog, [this] {
        if (view->IsShowing())
            view->Hide();
    });
}

void MYO_TableDialogView::OnCreate()
{
    DialogBubble::OnCreate();
    Listen(OnActionClicked, [this] { audioService->PlaySFX(MYO_AudioConstants::DECLARE); });
}

void MYO_TableDialogMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->ShowTableDialog, [this](const QString& message, bool declare) {
        view->Show();
        view->SetDialog(message, declare);
    });
    // Each turn's end hides it: a hidden one is left alone, not styled again.
    Listen(gameSignals->HideTableDialog, [this] {
        if (view->IsShowing())
            view->Hide();
    });
    Listen(view->OnActionClicked, [this] { gameSignals->SendFinishDeclareCard.Dispatch(); });
}

} // namespace ostrel::rummy

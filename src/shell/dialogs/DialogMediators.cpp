/*
 * Closes a dialog's panel when its view raises either of its button signals, and has the texts of
 * a choice dialog set anew on a language switch.
 */
#include "shell/dialogs/DialogMediators.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::shell {

void OSG_ChoiceDialogMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->YesButtonClicked, &OSG_ChoiceDialogMediator::ClosePanel);
    Listen(view->NoButtonClicked, &OSG_ChoiceDialogMediator::ClosePanel);
    // `LocalizeTexts` is virtual, so the override of the actual dialog runs.
    Listen(localizationService->OnSwitchLanguage, view, &OSG_ChoiceDialogView::LocalizeTexts);
}

void OSG_InputPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OkayButtonClicked, &OSG_InputPopupMediator::ClosePanel);
    Listen(view->CancelButtonClicked, &OSG_InputPopupMediator::ClosePanel);
}

} // namespace ostrel::shell

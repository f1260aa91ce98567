/*
 * Closes the panel on either button signal of the confirmation dialog, and sets its texts anew
 * when the language is switched, without reopening it.
 */
#include "shell/dialogs/OSG_ConfirmationPopupMediator.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::shell {

void OSG_ConfirmationPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->YesButtonClicked, &OSG_ConfirmationPopupMediator::ClosePanel);
    Listen(view->NoButtonClicked, &OSG_ConfirmationPopupMediator::ClosePanel);
    Listen(localizationService->OnSwitchLanguage, view, &OSG_ConfirmationPopupView::LocalizeTexts);
}

} // namespace ostrel::shell

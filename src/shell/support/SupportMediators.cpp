/*
 * Sends feedback from a form and, on the help desk, also leads to the support chat or to a mail.
 * The shared mediator handles closing, sending and the outcome for both panels; the help desk adds
 * its two buttons and accepts deep links that stand for them.
 */
#include "shell/support/SupportMediators.h"

#include "core/model/MVK_IAppModel.h"
#include "core/profile/ProfileRequests.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/device/Device.h"

namespace ostrel::shell {

void OSG_FeedbackFormMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(form->OnCloseButtonClicked, &OSG_FeedbackFormMediator::ClosePanel);
    Listen(form->OnSendButtonClicked, &OSG_FeedbackFormMediator::DispatchFeedbackRequest);
}

void OSG_FeedbackFormMediator::OnSuccess()
{
    MVK_EventMediator::OnSuccess();
    form->ResetFeedback();
}

// A cancelled request is cleared up like a successful one: the text is emptied and the loader
// stops.
void OSG_FeedbackFormMediator::OnCancel()
{
    MVK_EventMediator::OnCancel();
    form->ResetFeedback();
}

void OSG_FeedbackFormMediator::DispatchFeedbackRequest()
{
    MVK_FeedbackRequestVo request;
    request.message = form->Feedback();
    // Whoever opens the panel can name the confirmation popup in its request. A panel opened
    // without such a request gets the default one.
    const auto popupVo = form->RequestAs<MVK_FeedbackPopupVo>();
    appSignals->SendFeedback.Dispatch(request, this,
                                      popupVo ? popupVo->ConfirmationPopupName : MVK_PopupNames::CONFIRMATION_POPUP);
}

void OSG_HelpDeskPopupMediator::OnRegister()
{
    // Without this call the close and send buttons would have no listener on the help desk.
    OSG_FeedbackFormMediator::OnRegister();
    Listen(view->OnChatButtonClicked, &OSG_HelpDeskPopupMediator::OnChatButtonClicked);
    Listen(view->OnMailButtonClicked, &OSG_HelpDeskPopupMediator::OnMailButtonClicked);
    Listen(appSignals->GetDeeplinking, &OSG_HelpDeskPopupMediator::OnDeeplinking);
}

void OSG_HelpDeskPopupMediator::OnChatButtonClicked()
{
    appSignals->GetSupport.Dispatch();
}

void OSG_HelpDeskPopupMediator::OnMailButtonClicked()
{
    device->OpenUrl(appModel->EmailContent());
}

void OSG_HelpDeskPopupMediator::OnDeeplinking(const QString& location)
{
    // Chat is tested first, so a location with both words opens the chat; one with neither does
    // nothing.
    if (location.contains("Chat", Qt::CaseInsensitive))
        OnChatButtonClicked();
    else if (location.contains("Mail", Qt::CaseInsensitive))
        OnMailButtonClicked();
}

} // namespace ostrel::shell

/*
 * Holds back the send button until the message is long enough, and passes clicks on as signals.
 * After a request the form is emptied; the popup closes as well, while the help desk has no such
 * step.
 */
#include "shell/support/SupportViews.h"

namespace ostrel::shell {

namespace {

/// The fewest characters that may be sent.
constexpr int FEEDBACK_CHARACTER_LIMIT = 5;

} // namespace

void OSG_FeedbackFormView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseButtonClicked);
    ListenToClick(sendButton->Clicked, [this] {
        sendButtonLoader->SetActive(true);
        OnSendButtonClicked.Dispatch();
    });
    Listen(feedbackInputField->Changed, &OSG_FeedbackFormView::OnFeedbackInputChanged);
    // Sets the first state: an empty field has 0 characters, fewer than 5, so sending starts
    // disabled.
    OnFeedbackInputChanged();
}

void OSG_FeedbackFormView::ResetFeedback()
{
    feedbackInputField->SetText({});
    sendButtonLoader->SetActive(false);
}

void OSG_FeedbackFormView::OnFeedbackInputChanged()
{
    sendButton->SetInteractable(Feedback().size() >= FEEDBACK_CHARACTER_LIMIT);
}

void OSG_FeedbackPopupView::ResetFeedback()
{
    OSG_FeedbackFormView::ResetFeedback();
    // Closing goes through the button's signal, so it runs the same handlers as a tap. A popup
    // already on its way out is not closed twice.
    if (!IsClosing())
        closeButton->Clicked.Dispatch();
}

void OSG_HelpDeskPopupView::OnCreate()
{
    OSG_FeedbackFormView::OnCreate();
    ListenToClick(chatButton->Clicked, OnChatButtonClicked);
    ListenToClick(mailButton->Clicked, OnMailButtonClicked);
}

} // namespace ostrel::shell

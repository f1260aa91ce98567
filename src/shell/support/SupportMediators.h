/*
 * Declares one mediator for the shared feedback form and two that build on it, of which only the
 * help desk adds behaviour.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/support/SupportViews.h"

namespace ostrel::shell {

class OSG_FeedbackFormMediator : public MVK_EventMediator {
public:
    void OnSuccess() override;
    void OnCancel() override;

protected:
    void OnRegister() override;

private:
    void DispatchFeedbackRequest();

    // Typed as the common form, so the base works with either panel; the subclasses reach what is
    // their own through view.
    ViewOf<OSG_FeedbackFormView> form{this};
};

class OSG_FeedbackPopupMediator : public OSG_FeedbackFormMediator {
public:
    ViewOf<OSG_FeedbackPopupView> view{this};
};

class OSG_HelpDeskPopupMediator : public OSG_FeedbackFormMediator {
public:
    ViewOf<OSG_HelpDeskPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnChatButtonClicked();
    void OnMailButtonClicked();
    void OnDeeplinking(const QString& location);
};

} // namespace ostrel::shell

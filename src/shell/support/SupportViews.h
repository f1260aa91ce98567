#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/widgets/MVK_ButtonLoader.h"
#include "ui/fields/Field.h"

namespace ostrel::shell {

/// A popup with a field whose text is sent to the operator.
class OSG_FeedbackFormView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, sendButton)
    SCENE_REF(MVK_ButtonLoader, sendButtonLoader)
    SCENE_REF(Field, feedbackInputField)

public:
    Signal<> OnCloseButtonClicked;
    Signal<> OnSendButtonClicked;

    QString Feedback() const { return feedbackInputField->Text().trimmed(); }
    /// Empties the field, once its text has been sent or given up.
    virtual void ResetFeedback();

protected:
    void OnCreate() override;

private:
    void OnFeedbackInputChanged();
};

class OSG_FeedbackPopupView : public OSG_FeedbackFormView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Also closes the popup.
    void ResetFeedback() override;
};

/// Support chat, a mail to support, and feedback.
class OSG_HelpDeskPopupView : public OSG_FeedbackFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, chatButton)
    SCENE_REF(Button, mailButton)

public:
    Signal<> OnChatButtonClicked;
    Signal<> OnMailButtonClicked;

protected:
    void OnCreate() override;
};

} // namespace ostrel::shell

#pragma once

#include "core/panels/MVK_DialogVo.h"
#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// The common dialog: a heading, a message, an optional footer and up to two buttons.
class OSG_ConfirmationPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, headingText)
    SCENE_REF(Label, messageText)
    SCENE_REF(Label, footerText)
    SCENE_REF(Button, yesButton)
    SCENE_REF(Button, noButton)

public:
    /// Raised for a press that closes the dialog, before the request's action runs.
    Signal<> YesButtonClicked;
    Signal<> NoButtonClicked;

    void LocalizeTexts();
    void DisableButtons();

protected:
    void OnStart() override;

private:
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void Answer(bool shouldClose, Signal<>& closing, const std::function<void()>& action);

    std::shared_ptr<MVK_ConfirmationPopupVo> confirmationPopupVo;
};

} // namespace ostrel::shell

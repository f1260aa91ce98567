#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_DialogVo.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// A dialog with a heading and up to two buttons, each with an action of its request.
class OSG_ChoiceDialogView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Label, headingText)
    SCENE_REF(Button, yesButton)
    SCENE_REF(Button, noButton)

public:
    /// Raised for a press that closes the dialog, before the request's action runs.
    Signal<> YesButtonClicked;
    Signal<> NoButtonClicked;

    virtual void LocalizeTexts();
    void DisableButtons();

protected:
    void OnStart() override;

private:
    void Answer(bool shouldClose, Signal<>& closing, const std::function<void()>& action);
};

} // namespace ostrel::shell

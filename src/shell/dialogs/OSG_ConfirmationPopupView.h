#pragma once

#include "shell/dialogs/OSG_ChoiceDialogView.h"

namespace ostrel::shell {

/// The common dialog: a heading, a message, an optional footer and up to two buttons.
class OSG_ConfirmationPopupView : public OSG_ChoiceDialogView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, messageText)
    SCENE_REF(Label, footerText)

public:
    void LocalizeTexts() override;

protected:
    void OnStart() override;
};

} // namespace ostrel::shell

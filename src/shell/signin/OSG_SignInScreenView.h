#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/widgets/MVK_ButtonLoader.h"
#include "ui/fields/Field.h"

namespace ostrel::shell {

/// What both screens of the sign-in have: the links to the terms and to the privacy policy.
class OSG_SignInScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Button, termsAndConditionsButton)
    SCENE_REF(Button, privacyPolicyButton)

public:
    Signal<> OnTermsAndConditionsButtonClicked;
    Signal<> OnPrivacyPolicyButtonClicked;

protected:
    void OnCreate() override;
    /// Presses the button for the player, unless it is disabled or its request is on its way.
    static void PressIfReady(Button* button);
};

} // namespace ostrel::shell

#pragma once

#include "account/forms/OSG_ProfileFormView.h"
#include "ui/choices/DropDown.h"

namespace ostrel::account {

/// Asks in which state the player lives, and names the states in which one may not play.
class OSG_StatePopupView : public OSG_ProfileFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, termsAndConditionsButton)
    SCENE_REF(DropDown, stateDropdown)
    SCENE_REF(Label, infoText)
    /// Hidden when no state is restricted.
    SCENE_REF(QQuickItem, infoObject)

public:
    Signal<> OnTermsAndConditionsClickEvent;
    QString CurrentState;

protected:
    void OnStart() override;

private:
    void OnDropdownSelect(int index);

    /// The first is the prompt, and is never saved.
    QStringList stateNames;
};

} // namespace ostrel::account

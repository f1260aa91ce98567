/*
 * Declares a screen that sends no login request itself: it raises signals, and whoever listens
 * reads the dialing code and the number back from it.
 */
#pragma once

#include "core/services/MVK_IPLocationResponseVo.h"
#include "shell/signin/OSG_SignInScreenView.h"
#include "ui/choices/DropDown.h"

namespace ostrel::shell {

/// Asks for the player's country and mobile number.
class OSG_LoginScreenView : public OSG_SignInScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, phoneInput)
    SCENE_REF(DropDown, dialingCodeDropdown)
    SCENE_REF(Button, loginButton)
    SCENE_REF(MVK_ButtonLoader, loginButtonLoader)
    SCENE_REF(Button, contactUsButton)

public:
    Signal<> LoginButtonClick;
    Signal<> OnContactUsButtonClicked;

    // Kept apart from the number, which is held without it. This default applies until
    // OnDropdownSelect takes over a configured country.
    QString DialingCode = "91";
    QString MobileNumber() const { return phoneInput->Text(); }

protected:
    void OnStart() override;

private:
    void SetDropdownCountries();
    void UpdateDialingCodeDropdown(const std::optional<MVK_IPLocationResponseVo>& ipLocation);
    void SelectCountry(int index);
    void OnDropdownSelect(int index);
    void UpdateLoginButton();
    void OnInputFieldSelect();
    void OnMobileNumberReceived(QString mobileNumber);
    void AutoEnter(const QString& mobileNumber);
    void OnLoginButtonClicked();

    // The exact length that enables the login button, not a minimum; replaced with each country
    // selected.
    int mobileNumberLength = 10;
};

} // namespace ostrel::shell

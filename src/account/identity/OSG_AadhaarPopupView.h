#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/widgets/MVK_ButtonLoader.h"
#include "core/widgets/MVK_CodeEntry.h"
#include "core/widgets/MVK_Countdown.h"

namespace ostrel::account {

/// Two tabs: the Aadhaar number, and the one-time password that is sent for it.
class OSG_AadhaarPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, numberTab)
    SCENE_REF(QQuickItem, otpTab)
    SCENE_REF(Field, aadhaarNumberInputField)
    SCENE_REF(Button, sendOtpButton)
    SCENE_REF(MVK_ButtonLoader, sendOtpButtonLoader)
    /// In sight on both tabs.
    SCENE_REF(Label, aadhaarNumnberErrorText)
    SCENE_REF(MVK_CodeEntry, otpInputField)
    SCENE_REF(Label, aadhaarNumnberText)
    SCENE_REF(Button, verifyButton)
    SCENE_REF(Button, resendButton)
    SCENE_REF(Button, closeButton)
    SCENE_REF(MVK_Countdown, otpTimeout)

public:
    Signal<> OnCloseButtonClicked;
    Signal<> OnSendOtpButtonClicked;
    Signal<> OnVerifyButtonClicked;

    void ShowEmptyNumberTab();
    void ShowOTPTab();
    /// Says why no password was sent, and lets the player ask again.
    void ShowError(const QString& key);
    void UpdateVerifyButton();

protected:
    void OnCreate() override;

private:
    void SendOtp();
    void SetSending(bool isSending);
    void ShowTab(bool isOtpTab);
    void UpdateSendButton();
};

} // namespace ostrel::account

#pragma once

#include "core/profile/SignInRecords.h"
#include "core/widgets/MVK_CodeEntry.h"
#include "core/widgets/MVK_Countdown.h"
#include "shell/signin/OSG_SignInScreenView.h"

namespace ostrel::shell {

/// Takes the one-time password. Another may be asked for, and the number changed, only after a countdown.
class OSG_OtpScreenView : public OSG_SignInScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, backButton)
    SCENE_REF(Button, verifyOtpButton)
    SCENE_REF(MVK_ButtonLoader, verifyButtonLoader)
    SCENE_REF(Button, resendOtpButton)
    /// Stands in the resend button's place during the countdown.
    SCENE_REF(Label, resendTimerText)
    SCENE_REF(MVK_Countdown, resendOtpTimer)
    SCENE_REF(MVK_CodeEntry, otpInputField)
    SCENE_REF(Label, mobileNumberText)

public:
    Signal<> BackClickAction;
    Signal<> VerifyClickOtpAction;
    Signal<> ResendClickOtpAction;

    MVK_LoginRequestVo LoginRequestVo;
    QString Otp() const { return otpInputField->Text(); }

    /// Enters and verifies a password that has arrived by SMS.
    void AutoVerify(const QString& otp);
    /// Empties the boxes and puts the cursor in the first.
    void ResetVerifyButton();
    /// The answer is in: the loader goes, and the code may be sent again.
    void StopVerifying();

protected:
    void OnStart() override;

private:
    void EnableResendButton(bool isEnable);
    void ShowSecondsLeft(const QString& seconds);
    void OnVerifyClick();
    void OnResendClick();
};

} // namespace ostrel::shell

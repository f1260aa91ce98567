#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/signin/OSG_LoginScreenView.h"
#include "shell/signin/OSG_OtpScreenView.h"

namespace ostrel::shell {

class OSG_SignInScreenMediator : public MVK_EventMediator {
protected:
    void OnRegister() override;
    /// Asks for a one-time password.
    void DispatchLoginRequest(const QString& dialingCode, const QString& mobileNo);

private:
    ViewOf<OSG_SignInScreenView> screen{this};
};

class OSG_LoginScreenMediator : public OSG_SignInScreenMediator {
public:
    ViewOf<OSG_LoginScreenView> view{this};

protected:
    void OnRegister() override;
};

class OSG_OtpScreenMediator : public OSG_SignInScreenMediator {
public:
    ViewOf<OSG_OtpScreenView> view{this};

    /// The password was wrong, and the player wants to enter it again.
    void OnFailure() override;
    void OnRetry() override;

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void DispatchVerifyOtpRequest();
    void OnOtpReceived(const QString& otp);
};

} // namespace ostrel::shell

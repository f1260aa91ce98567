#pragma once

#include "core/commands/MVK_BackendCommand.h"
#include "core/profile/SignInRecords.h"

namespace ostrel {
class MVK_EventMediator;
}

namespace ostrel::services {

/// Signs in with the stored token if it is still good, and else opens the login screen.
class MVK_AutoLoginCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void CheckAndAutoLogin();
};

/// Has a one-time password sent to the player's number.
class MVK_LoginCommand : public MVK_BackendCommand {
public:
    void Execute() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void SendLoginRequest();
    void OpenOtpScreen();

    MVK_LoginRequestVo loginRequestVo;
};

/// Trades the one-time password for an access token, and starts the sequence of LoggedIn.
class MVK_VerifyOtpCommand : public MVK_BackendCommand {
public:
    void Execute() override;
    /// Hands the screen back to the player, who enters the password again.
    void OnRetry() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void SendVerifyOtpRequest();
    /// False for a refusal that has no dialog of its own.
    bool ExplainRefusal(const MVK_BackendResponseVo& response);
    void OpenReenterOtpConfirmationPopup();
    void OpenLoginScreenConfirmationPopup(const QString& messageKey);
    void OnReenterButtonClicked();

    Weak<MVK_EventMediator> eventMediator;
};

/// Ends the session and returns to the login screen.
class MVK_LogoutCommand : public MVK_Command {
public:
    void Execute() override;
};

/// Tells the player that the session is over; the dialog's button logs out.
class MVK_ForceLogoutCommand : public MVK_Command {
public:
    void Execute() override;
};

} // namespace ostrel::services

#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel {
struct MVK_ProfileRequestVo;
}

namespace ostrel::services {

/// Fetches the profile into the application model, and answers with SetProfile.
class MVK_GetProfileCommand : public MVK_BackendCommand {
public:
    void Execute() override;
    void OnRetry() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void SendProfileRequest();

    QString source;
};

/// Sends a change of the profile, and has the profile fetched again for the same source.
class MVK_UpdateProfileCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void SendProfileRequest();
    /// False for a refusal that has no dialog of its own.
    bool ExplainRefusal(const MVK_BackendResponseVo& response);
    void OpenIncompleteAddressConfirmationPopup();
    void OpenAddressSubmittedConfirmationPopup();

    QString updateSource;
};

/// Compares the profile with the running application, and sends what differs.
class MVK_CheckAndUpdateProfileCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void CheckAndUpdateProfile();
    /// Each adds its part to the request, and says whether it had one.
    bool UpdateBuild(MVK_ProfileRequestVo& request);
    bool UpdateExternalIds(MVK_ProfileRequestVo& request);
    bool CheckProfanity(MVK_ProfileRequestVo& request);
    bool IsValidState(MVK_ProfileRequestVo& request);

    QString source;
};

class MVK_UpdateDeviceCommand : public MVK_QuietBackendCommand {
public:
    void Execute() override;
};

class MVK_AcceptWarningCommand : public MVK_QuietBackendCommand {
public:
    void Execute() override;
};

/// Tells a player of the base edition that the account has moved to the full one, or that the free games are used up.
class MVK_ExpireFreeVersionCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OpenNoMoreFreeGamesAvailableConfirmationPopup();

    QString confirmationPopupName;
};

} // namespace ostrel::services

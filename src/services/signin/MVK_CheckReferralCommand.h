#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel::services {

/// Offers a new player to enter a referral code. Every way out of its dialogs ends in the request: declining sends it
/// without a code, which is how the backend learns not to offer it again.
class MVK_CheckReferralCommand : public MVK_BackendCommand {
public:
    void Execute() override;
    void OnRetry() override;
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void CheckAndOpenReferralConfirmationPopup();
    void OpenReferralConfirmationPopup();
    void OpenReferralCodeInputPopup();
    void OpenReenterReferralCodeConfirmationPopup();
    void OpenUserAlreadyReferredConfirmationPopup();
    void OnSubmitButtonClicked(const QString& input);
    void SendReferralCodeRequest(const QString& referralCode);
    void Decline();
    void RegisterInstall();
};

} // namespace ostrel::services

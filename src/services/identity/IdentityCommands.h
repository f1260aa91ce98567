#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel::services {

/// The first step by Aadhaar: sends the number, for which the backend has a one-time password sent.
class MVK_VerifyAadhaarNumberCommand : public MVK_BackendCommand {
public:
    void Execute() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
};

/// Sends the Aadhaar one-time password or the picture of a document, and puts the verdict into the profile.
/// A refused identity is a success answer too.
class MVK_KYCCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

} // namespace ostrel::services

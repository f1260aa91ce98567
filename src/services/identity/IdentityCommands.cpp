#include "services/identity/IdentityCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/profile/IdentityRecords.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

namespace {

const QString ProfileSource = "KYC";

/// Seconds. The backend in turn waits for an outside registry.
constexpr int TimeLimit = 30;

template <class Request>
Request WithLongTimeLimit(Request request)
{
    request.timeout = TimeLimit;
    return request;
}

/// The backend's other refusals are not written for players.
bool IsMeantForPlayer(const QString& message)
{
    const QStringList kycUnsccessfulMessages{
        "PAN is already registered with other numbers",
        "Aadhaar is already registered with other numbers",
        "User is under age 18",
        "Invalid OTP",
        "Wrong Image",
    };
    return std::ranges::any_of(kycUnsccessfulMessages, [&](const QString& known) { return message.contains(known); });
}

} // namespace

void MVK_VerifyAadhaarNumberCommand::Execute()
{
    MVK_BackendCommand::Execute();
    PanelName = MVK_PopupNames::AADHAAR_POPUP;
    SendPost(MVK_RequestEndpoints::KYC_AADHAAR_NUMBER, WithLongTimeLimit(Parse<MVK_AadhaarRequestVo>(data, 0)));
}

void MVK_VerifyAadhaarNumberCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    appSignals->OnVerifyAadhaarNumber.Dispatch(response, true);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_VerifyAadhaarNumberCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool showQuitOnRetry)
{
    appSignals->OnVerifyAadhaarNumber.Dispatch(response, false);
    MVK_BackendCommand::OnFailure(response, false, showQuitOnRetry);
}

void MVK_KYCCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const bool isKYCTypeAadhaar = data.at(0).type() == typeid(MVK_AadhaarOtpRequestVo);
    if (isKYCTypeAadhaar) {
        PanelName = MVK_PopupNames::AADHAAR_POPUP;
        SendPost(MVK_RequestEndpoints::KYC_AADHAAR_OTP, WithLongTimeLimit(Parse<MVK_AadhaarOtpRequestVo>(data, 0)));
    } else {
        PanelName = MVK_PopupNames::KYC_UPLOAD_POPUP;
        const auto upload = WithLongTimeLimit(Parse<MVK_KYCRequestVo>(data, 0));
        SendForm(MVK_RequestEndpoints::KYC_UPLOAD, upload, upload.files);
    }
}

void MVK_KYCCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto verdict = response.GetData<MVK_KYCResponseVo>();
    if (!verdict)
        return OnUnreadableAnswer();

    appModel->Profile.isKycVerified = verdict->status;
    if (verdict->status) {
        analyticsService->LogEvent("kyc_completed");
        appSignals->GetProfile.Dispatch("");
    } else if (IsMeantForPlayer(verdict->message)) {
        appModel->Profile.kycMessage = verdict->message;
    }
    // The reason is for the listeners of this one dispatch.
    appSignals->SetProfile.Dispatch(ProfileSource, true);
    appModel->Profile.kycMessage.clear();
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_KYCCommand::OnCancel()
{
    appSignals->SetProfile.Dispatch(ProfileSource, false);
    MVK_BackendCommand::OnCancel();
}

} // namespace ostrel::services

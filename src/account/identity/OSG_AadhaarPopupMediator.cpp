/*
 * Leads the player through the two steps of the Aadhaar check. The number is sent first, and the
 * answer brings a client id that must go back with the one-time password. The verdict on the
 * password arrives through the base class as a change of the profile.
 */
#include "account/identity/OSG_AadhaarPopupMediator.h"

#include "core/errors/MVK_BackendErrorResponseVo.h"
#include "core/profile/IdentityRecords.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

namespace {

QString ErrorKeyOf(const MVK_BackendResponseVo& response)
{
    // A response without readable error data, or with another error, falls through to the general
    // message.
    const auto refusal = response.GetData<MVK_BackendErrorResponseVo>();
    if (refusal && refusal->IsAadhaarNumberInvalid())
        return "Aadhaar_008";
    if (refusal && refusal->DoesAadhaarNumberAlreadyExist())
        return "Aadhaar_009";
    return "Aadhaar_010";
}

} // namespace

void OSG_AadhaarPopupMediator::OnRegister()
{
    OSG_IdentityMediator::OnRegister();
    Listen(view->OnCloseButtonClicked, &OSG_AadhaarPopupMediator::ClosePanel);
    Listen(view->OnSendOtpButtonClicked, &OSG_AadhaarPopupMediator::SendNumber);
    Listen(view->OnVerifyButtonClicked, &OSG_AadhaarPopupMediator::SendOtp);
    Listen(appSignals->OnVerifyAadhaarNumber, &OSG_AadhaarPopupMediator::OnVerifyAadhaarNumber);
}

void OSG_AadhaarPopupMediator::OnNotVerified(bool isRefused)
{
    // After a refusal the player starts again with the number. If there was no answer, the
    // password stays in place and the button, disabled by the click, is enabled again.
    if (isRefused)
        view->ShowEmptyNumberTab();
    else
        view->UpdateVerifyButton();
}

void OSG_AadhaarPopupMediator::SendNumber()
{
    MVK_AadhaarRequestVo request;
    request.aadhaarId = view->aadhaarNumberInputField->Text();
    appSignals->VerifyAadhaarNumber.Dispatch(request);
}

void OSG_AadhaarPopupMediator::OnVerifyAadhaarNumber(const MVK_BackendResponseVo& response, bool isSuccess)
{
    const auto answer = isSuccess ? response.GetData<MVK_AadhaarResponseVo>() : std::nullopt;
    // A success without a client id is treated as a failure, since the password could not be sent
    // without it.
    if (!answer || answer->clientId.isEmpty())
        return view->ShowError(ErrorKeyOf(response));
    clientId = answer->clientId;
    view->ShowOTPTab();
}

void OSG_AadhaarPopupMediator::SendOtp()
{
    MVK_AadhaarOtpRequestVo request;
    request.otp = view->otpInputField->Text();
    request.clientId = clientId;
    appSignals->VerifyAadhaarOtp.Dispatch(request);
    OpenStatusPopup();
}

} // namespace ostrel::account

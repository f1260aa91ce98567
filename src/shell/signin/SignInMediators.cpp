/*
 * Connects the two sign-in screens to the app's signals and the login service. The login screen
 * sends the chosen code and number; the password screen sends the same kind of request again for a
 * resend, and a separate one to verify. A password that the login service reports goes into the
 * view, whose button press then comes back here as an ordinary verify click.
 */
#include "shell/signin/SignInMediators.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILoginService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::shell {

void OSG_SignInScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(screen->OnTermsAndConditionsButtonClicked,
           [this] { OpenWebview(appModel->AppConfig.support.TermsAndConditions(), "Settings_004"); });
    Listen(screen->OnPrivacyPolicyButtonClicked,
           [this] { OpenWebview(appModel->AppConfig.support.Privacy(), "Settings_005"); });
}

void OSG_SignInScreenMediator::DispatchLoginRequest(const QString& dialingCode, const QString& mobileNo)
{
    MVK_LoginRequestVo request;
    request.dialingCode = dialingCode;
    request.mobileNo = mobileNo;
    appSignals->LogIn.Dispatch(request);
}

void OSG_LoginScreenMediator::OnRegister()
{
    OSG_SignInScreenMediator::OnRegister();
    analyticsService->LogEvent("login_screen");
    Listen(view->LoginButtonClick, [this] { DispatchLoginRequest(view->DialingCode, view->MobileNumber()); });
    Listen(view->OnContactUsButtonClicked, [this] { appSignals->GetSupport.Dispatch(); });
}

void OSG_OtpScreenMediator::OnRegister()
{
    OSG_SignInScreenMediator::OnRegister();
    analyticsService->LogEvent("otp_screen");
    Listen(view->BackClickAction, [this] { OpenLoginScreen(); });
    Listen(view->VerifyClickOtpAction, &OSG_OtpScreenMediator::DispatchVerifyOtpRequest);
    // Uses the request that the screen was opened with, so a resend goes to the same number.
    Listen(view->ResendClickOtpAction,
           [this] { DispatchLoginRequest(view->LoginRequestVo.dialingCode, view->LoginRequestVo.mobileNo); });
    // Bound after the listeners above, because a password that arrives is verified through
    // VerifyClickOtpAction. OnRemove has to undo this binding.
    loginService->BindOtpListener(Guard(&OSG_OtpScreenMediator::OnOtpReceived));
}

void OSG_OtpScreenMediator::OnRemove()
{
    loginService->UnbindOtpListener();
    OSG_SignInScreenMediator::OnRemove();
}

void OSG_OtpScreenMediator::OnFailure()
{
    OSG_SignInScreenMediator::OnFailure();
    // A failure leaves the digits in place; they are cleared only when OnRetry follows.
    view->StopVerifying();
}

void OSG_OtpScreenMediator::OnRetry()
{
    OSG_SignInScreenMediator::OnRetry();
    view->ResetVerifyButton();
}

void OSG_OtpScreenMediator::DispatchVerifyOtpRequest()
{
    MVK_VerifyOtpRequestVo request;
    request.dialingCode = view->LoginRequestVo.dialingCode;
    request.mobileNo = view->LoginRequestVo.mobileNo;
    request.otp = view->Otp();
    appSignals->VerifyOtp.Dispatch(request, this);
}

void OSG_OtpScreenMediator::OnOtpReceived(const QString& otp)
{
    // Only the arrival is logged, not the password.
    Log("OnOtpReceived");
    analyticsService->LogEvent("otp_received");
    view->AutoVerify(otp);
}

} // namespace ostrel::shell

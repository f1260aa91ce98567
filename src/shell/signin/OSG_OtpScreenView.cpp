/*
 * Shows which number the password went to, takes the password and runs the countdown that holds
 * back a new one. EnableResendButton switches between two states: the countdown text alone, or the
 * resend and back buttons. The countdown's end leads to the second state and a click on resend
 * leads back to the first. Verifying and resending are only signalled here; the owner of the view
 * sends the requests and reports back through StopVerifying and ResetVerifyButton.
 */
#include "shell/signin/OSG_OtpScreenView.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::shell {

namespace {

constexpr double RESEND_OTP_TIMER = 60;
constexpr double ResendPopTime = 0.5;
const QString OTP_TIMER_MESSAGE = "{0} <color=#FFEF00>{1}</color> {2}";
const QString NumberMessage = "{0} <color=#FFEF00>{1}</color>";

} // namespace

void OSG_OtpScreenView::OnStart()
{
    OSG_SignInScreenView::OnStart();
    if (const auto request = RequestAs<MVK_VerifyOtpScreenVo>())
        LoginRequestVo = request->LoginRequestVo;
    // The number is put between colour tags, so it is escaped to keep its own characters from
    // being read as markup.
    const QString number = Markup::Escape(LoginRequestVo.mobileNo);
    localizationService->LocalizeText(mobileNumberText,
                                      Format(NumberMessage, localizationService->GetText("OTP_002"), number), false);

    Listen(otpInputField->Changed, [this] { verifyOtpButton->SetInteractable(otpInputField->IsComplete()); });
    Listen(otpInputField->Submitted, [this] { PressIfReady(verifyOtpButton); });
    Listen(resendOtpTimer->Ticked, &OSG_OtpScreenView::ShowSecondsLeft);
    Listen(resendOtpTimer->Finished, [this] { EnableResendButton(true); });
    ListenToClick(backButton->Clicked, BackClickAction);
    ListenToClick(verifyOtpButton->Clicked, &OSG_OtpScreenView::OnVerifyClick);
    ListenToClick(resendOtpButton->Clicked, &OSG_OtpScreenView::OnResendClick);

    verifyOtpButton->SetInteractable(false);
    // Starts the first countdown, so the listeners for Ticked and Finished have to be in place by
    // now.
    EnableResendButton(false);
    otpInputField->Focus();
}

void OSG_OtpScreenView::AutoVerify(const QString& otp)
{
    // A password of any other length is ignored, and what the player has typed stays.
    if (otp.size() != MVK_CodeEntry::OTP_CHARACTER_LIMIT)
        return;
    otpInputField->SetText(otp);
    // Takes the same way as a tap, and only if the Changed listener has found the entry complete.
    PressIfReady(verifyOtpButton);
}

void OSG_OtpScreenView::ResetVerifyButton()
{
    otpInputField->SetText({});
    verifyButtonLoader->SetActive(false);
    otpInputField->Focus();
}

void OSG_OtpScreenView::StopVerifying()
{
    verifyButtonLoader->SetActive(false);
    // The entered code is kept here, unlike in ResetVerifyButton, so a complete one can be sent
    // again as it stands.
    verifyOtpButton->SetInteractable(otpInputField->IsComplete());
}

void OSG_OtpScreenView::EnableResendButton(bool isEnable)
{
    resendOtpButton->setVisible(isEnable);
    backButton->setVisible(isEnable);
    resendTimerText->setVisible(!isEnable);
    if (!isEnable)
        return resendOtpTimer->Start(RESEND_OTP_TIMER);
    // The button grows from nothing and, with OutBack, swings a little past its full size before
    // it settles.
    resendOtpButton->setScale(0);
    Tween::Property(this, resendOtpButton, "scale", 1, ResendPopTime).SetEase(Ease::OutBack);
}

void OSG_OtpScreenView::ShowSecondsLeft(const QString& seconds)
{
    const QString message = Format(OTP_TIMER_MESSAGE, localizationService->GetText("OTP_005"), seconds,
                                   localizationService->GetText("OTP_006"));
    localizationService->LocalizeText(resendTimerText, message, false);
}

void OSG_OtpScreenView::OnVerifyClick()
{
    verifyButtonLoader->SetActive(true);
    VerifyClickOtpAction.Dispatch();
}

void OSG_OtpScreenView::OnResendClick()
{
    // The countdown starts with the click and does not wait for the request's outcome, so a second
    // click cannot follow at once.
    EnableResendButton(false);
    ResendClickOtpAction.Dispatch();
}

} // namespace ostrel::shell

/*
 * Shows the number tab and the password tab of the Aadhaar popup and decides which buttons can be
 * used. A click that sends the number locks the field and shows a loader until the mediator calls
 * either ShowOTPTab or ShowError. The password tab starts a countdown that holds back the resend
 * button and hides the close button until it has finished.
 */
#include "account/identity/OSG_AadhaarPopupView.h"

#include "core/extensions/MVK_ValidationExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::account {

namespace {

const QString AADHAAR_FORMAT = "{0} <color=#FFEF00>{1}</color>";
constexpr double SecondsUntilResend = 60;
constexpr int DigitsInGroup = 4;

// Splits the number into groups of four: "123456789012" becomes "1234 5678 9012 ", with a space
// after the last group too.
QString Grouped(const QString& number)
{
    QString text;
    for (qsizetype start = 0; start < number.size(); start += DigitsInGroup)
        text += number.mid(start, DigitsInGroup) + u' ';
    return text;
}

} // namespace

void OSG_AadhaarPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    Listen(aadhaarNumberInputField->Changed, &OSG_AadhaarPopupView::UpdateSendButton);
    Listen(otpInputField->Changed, &OSG_AadhaarPopupView::UpdateVerifyButton);
    ListenToClick(closeButton->Clicked, OnCloseButtonClicked);
    ListenToClick(sendOtpButton->Clicked, &OSG_AadhaarPopupView::SendOtp);
    ListenToClick(resendButton->Clicked, &OSG_AadhaarPopupView::SendOtp);
    ListenToClick(verifyButton->Clicked, [this] {
        // Disabled at once, so that a second click does not send the same password again.
        // UpdateVerifyButton enables it later.
        verifyButton->SetInteractable(false);
        OnVerifyButtonClicked.Dispatch();
    });
    otpTimeout->Hold(resendButton, "Aadhaar_007");
    Listen(otpTimeout->Finished, [this] { closeButton->setVisible(true); });
    ShowEmptyNumberTab();
}

void OSG_AadhaarPopupView::ShowEmptyNumberTab()
{
    otpTimeout->Stop();
    aadhaarNumberInputField->SetText({});
    UpdateSendButton();
    ShowTab(false);
}

void OSG_AadhaarPopupView::ShowOTPTab()
{
    const QString line =
        Format(AADHAAR_FORMAT, localizationService->GetText("Aadhaar_006"), Grouped(aadhaarNumberInputField->Text()));
    localizationService->LocalizeText(aadhaarNumnberText, line, false);
    ShowTab(true);
    // This comes after ShowTab, which ends the busy state of the button. Each password sent starts
    // the wait anew.
    resendButton->SetInteractable(false);
    otpTimeout->Start(SecondsUntilResend);
    otpInputField->Focus();
}

void OSG_AadhaarPopupView::ShowTab(bool isOtpTab)
{
    // Both tabs begin from the same state: nothing being sent, no error, and an empty password.
    SetSending(false);
    aadhaarNumnberErrorText->SetText({});
    otpInputField->SetText({});
    UpdateVerifyButton();
    numberTab->setVisible(!isOtpTab);
    otpTab->setVisible(isOtpTab);
    closeButton->setVisible(!isOtpTab);
}

void OSG_AadhaarPopupView::ShowError(const QString& key)
{
    SetSending(false);
    aadhaarNumnberErrorText->SetKey(key);
}

// Serves the first request and the resend alike. The number field keeps its text while hidden, so
// a resend uses the same number.
void OSG_AadhaarPopupView::SendOtp()
{
    SetSending(true);
    aadhaarNumnberErrorText->SetText({});
    OnSendOtpButtonClicked.Dispatch();
}

void OSG_AadhaarPopupView::SetSending(bool isSending)
{
    sendOtpButtonLoader->SetActive(isSending);
    resendButton->SetBusy(isSending);
    // The next tab names the number in the field, which must be the one that was sent.
    aadhaarNumberInputField->SetInteractable(!isSending);
}

void OSG_AadhaarPopupView::UpdateSendButton()
{
    sendOtpButton->SetInteractable(IsValidAadhaarNumber(aadhaarNumberInputField->Text()));
}

void OSG_AadhaarPopupView::UpdateVerifyButton()
{
    verifyButton->SetInteractable(otpInputField->IsComplete());
}

} // namespace ostrel::account

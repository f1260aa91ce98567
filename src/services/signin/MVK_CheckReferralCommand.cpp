/*
 * Asks a player who may still be referred for a referral code and sends the answer to the backend.
 * After a short delay a question opens, which leads to the input popup or to Decline; a badly
 * formed or refused code leads back to a dialog. Submitted and declined codes share one request
 * and so one OnSuccess, which closes the offer and reports the registration. The command holds no
 * code between steps, so a retry has to ask for it again.
 */
#include "services/signin/MVK_CheckReferralCommand.h"

#include "core/extensions/MVK_ValidationExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/profile/ProfileRequests.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "services/dialogs/Pacing.h"

namespace ostrel::services {

namespace {

constexpr int ReferralCodeLength = 8;

QString OrNone(const QString& text)
{
    return text.isEmpty() ? "none" : text;
}

} // namespace

void MVK_CheckReferralCommand::Execute()
{
    MVK_BackendCommand::Execute();
    CheckAndOpenReferralConfirmationPopup();
}

void MVK_CheckReferralCommand::CheckAndOpenReferralConfirmationPopup()
{
    // Nothing is sent for a player who cannot be referred; the command just releases itself so
    // that whatever waits for it can go on.
    if (!appModel->Profile.referral.canBeReferred)
        return Release();
    coroutineService->App.Schedule(PopupDelay, Callback(&MVK_CheckReferralCommand::OpenReferralConfirmationPopup));
}

void MVK_CheckReferralCommand::OpenReferralConfirmationPopup()
{
    auto dialog = Confirmation("Confirmation_001", "Confirmation_002");
    dialog.YesButtonText = "Common_014";
    dialog.OnYesButtonClicked = Callback(&MVK_CheckReferralCommand::OpenReferralCodeInputPopup);
    dialog.NoButtonText = "Common_015";
    dialog.OnNoButtonClicked = Callback(&MVK_CheckReferralCommand::Decline);
    OpenPanel(std::move(dialog));
}

void MVK_CheckReferralCommand::OpenReferralCodeInputPopup()
{
    MVK_InputPopupVo dialog;
    dialog.Heading = "Input_001";
    dialog.Message = "Input_002";
    dialog.ContentType = Field::Content::Alphanumeric;
    dialog.FontStyle = QFont::AllUppercase;
    // Equal limits ask for exactly eight characters, neither fewer nor more.
    dialog.MinCharacterLimit = ReferralCodeLength;
    dialog.MaxCharacterLimit = ReferralCodeLength;
    dialog.OkayButtonText = "Input_003";
    dialog.OnOkayButtonClicked = Callback(&MVK_CheckReferralCommand::OnSubmitButtonClicked);
    dialog.CancelButtonText = "Input_004";
    dialog.OnCancelButtonClicked = Callback(&MVK_CheckReferralCommand::Decline);
    OpenPanel(std::move(dialog));
}

void MVK_CheckReferralCommand::OpenReenterReferralCodeConfirmationPopup()
{
    auto dialog = Confirmation("Confirmation_003", "Confirmation_004");
    dialog.YesButtonText = "Common_016";
    dialog.OnYesButtonClicked = Callback(&MVK_CheckReferralCommand::OpenReferralCodeInputPopup);
    dialog.NoButtonText = "Common_004";
    dialog.OnNoButtonClicked = Callback(&MVK_CheckReferralCommand::Decline);
    OpenPanel(std::move(dialog));
}

void MVK_CheckReferralCommand::OpenUserAlreadyReferredConfirmationPopup()
{
    auto dialog = Notice("Common_005", "Confirmation_005");
    dialog.OnYesButtonClicked = Callback(&MVK_CheckReferralCommand::Decline);
    OpenPanel(std::move(dialog));
}

void MVK_CheckReferralCommand::OnSubmitButtonClicked(const QString& input)
{
    // The uppercase font style changes only how the text is drawn, not the text itself. Typed
    // "abcd1234" therefore arrives in small letters and is raised to "ABCD1234" before it is
    // checked and sent.
    const QString code = input.toUpper();
    if (IsValidReferralCode(code))
        SendReferralCodeRequest(code);
    else
        OpenReenterReferralCodeConfirmationPopup();
}

void MVK_CheckReferralCommand::SendReferralCodeRequest(const QString& referralCode)
{
    SendPost(MVK_RequestEndpoints::REFERRAL, MVK_ReferralRequestVo(referralCode));
}

void MVK_CheckReferralCommand::Decline()
{
    SendReferralCodeRequest(QString());
}

void MVK_CheckReferralCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Runs after a declined offer too, because Decline sends the same request. Clearing the flag
    // in the model keeps a later Execute from asking again before the profile is next fetched.
    appModel->Profile.referral.canBeReferred = false;
    if (!appModel->PersistentData.isInstallRegistered)
        RegisterInstall();
    analyticsService->RegistrationCompleted();
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_CheckReferralCommand::RegisterInstall()
{
    // The country can be null, so it is tested before its code is read; a missing country, source
    // or channel is reported as "none".
    const auto country = appModel->Country();
    const MVK_Build& build = appModel->Profile.build;
    analyticsService->InstallRegistered(OrNone(country ? country->countryCode : QString()), OrNone(build.installSource),
                                        OrNone(build.installChannel));
    // Set and saved after the report, so that later runs of the application find the flag and do
    // not count the same install twice.
    appModel->PersistentData.isInstallRegistered = true;
    appModel->PersistentData.Save();
}

void MVK_CheckReferralCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool)
{
    const auto refusal = RefusalOf(response);
    // These two refusals skip the base handler: their dialogs carry the command on, to a new code
    // or to Decline. Other failures go to the base, with the quit option turned off whatever the
    // caller passed.
    if (refusal.IsReferralCodeIncorrect())
        OpenReenterReferralCodeConfirmationPopup();
    else if (refusal.IsUserAlreadyReferred())
        OpenUserAlreadyReferredConfirmationPopup();
    else
        MVK_BackendCommand::OnFailure(response, shouldRetry, false);
}

void MVK_CheckReferralCommand::OnRetry()
{
    MVK_BackendCommand::OnRetry();
    // Opens the input popup instead of resending, since the code that was sent has not been kept.
    OpenReferralCodeInputPopup();
}

void MVK_CheckReferralCommand::OnCancel()
{
    // Not the REST base's, which would fail the sequence and leave the player on the loading screen.
    MVK_Command::OnCancel();
    Decline();
}

} // namespace ostrel::services

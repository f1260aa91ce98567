/*
 * Keeps the player's profile in step between the backend, the application model and the running
 * application. A fetch fills the model, announces SetProfile and asks for a comparison; the
 * comparison sends an update if something differs, and a successful update asks for a new fetch.
 * The round ends when a comparison finds nothing to send. The source string travels through all
 * these signals, so that whoever listens to SetProfile can tell whose request was answered. The
 * remaining commands send small requests or tell the player that free play has ended.
 */
#include "services/profile/ProfileCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/profile/ProfileRequests.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IAttributionService.h"
#include "core/services/MVK_IProfanityService.h"
#include "core/services/MVK_IPushService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "platform/device/Device.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

namespace {

/// Stands in for a name of which the profanity filter leaves nothing.
const QString FallbackName = "Viceroy";

} // namespace

void MVK_GetProfileCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendProfileRequest();
}

void MVK_GetProfileCommand::SendProfileRequest()
{
    source = Parse<QString>(data, 0);
    // Only a null source gets the default; an empty string that is not null is passed on as it is.
    if (source.isNull())
        source = "Profile";
    SendGet(MVK_RequestEndpoints::PROFILE);
}

void MVK_GetProfileCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto profile = response.GetData<MVK_ProfileResponseVo>();
    if (!profile)
        return OnUnreadableAnswer();

    // The model is filled and initialized before SetProfile goes out, so a listener that reads it
    // sees the new profile and not the previous one.
    appModel->Profile = *profile;
    appModel->Profile.Initialize();
    appSignals->SetProfile.Dispatch(source, true);
    // For a converted account the command ends in Fail, after SetProfile has already reported
    // success. The comparison is skipped, so no update is sent for such a profile.
    if (appModel->IsConvertedToPro()) {
        appSignals->ExpireFreeVersion.Dispatch(MVK_PopupNames::CONFIRMATION_POPUP);
        return Fail();
    }
    appSignals->CheckAndUpdateProfile.Dispatch("CheckAndUpdateProfile");
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetProfileCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry)
{
    if (RefusalOf(response).IsUserUnavailable()) {
        OpenUserUnavailableConfirmationPopup();
        shouldRetry = false;
    }
    // While a retry is still possible the outcome is open, so SetProfile(false) is held back.
    // Sending it early would tell listeners of a failure that the next attempt may turn into a
    // success.
    if (!shouldRetry)
        appSignals->SetProfile.Dispatch(source, false);
    MVK_BackendCommand::OnFailure(response, shouldRetry, showQuitOnRetry);
}

void MVK_GetProfileCommand::OnRetry()
{
    MVK_BackendCommand::OnRetry();
    Resend();
}

void MVK_UpdateProfileCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendProfileRequest();
}

void MVK_UpdateProfileCommand::SendProfileRequest()
{
    updateSource = Parse<QString>(data, 0);
    SendPut(MVK_RequestEndpoints::PROFILE, Parse<MVK_ProfileRequestVo>(data, 1));
}

void MVK_UpdateProfileCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Success is not announced here: the new fetch does that through SetProfile, under the same
    // source, once the model holds what the backend stored.
    appSignals->GetProfile.Dispatch(updateSource);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_UpdateProfileCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry)
{
    // A refusal with a dialog of its own rules out the retry, since sending the same data again
    // would not answer it. That also makes the failure final for the SetProfile below.
    if (ExplainRefusal(response))
        shouldRetry = false;
    if (!shouldRetry)
        appSignals->SetProfile.Dispatch(updateSource, false);
    MVK_RetryOrCancelCommand::OnFailure(response, shouldRetry, showQuitOnRetry);
}

bool MVK_UpdateProfileCommand::ExplainRefusal(const MVK_BackendResponseVo& response)
{
    const auto refusal = RefusalOf(response);
    if (refusal.IsUserUnavailable())
        OpenUserUnavailableConfirmationPopup();
    else if (refusal.IsAddressIncorrect())
        OpenIncompleteAddressConfirmationPopup();
    else if (refusal.IsAddressSubmitted())
        OpenAddressSubmittedConfirmationPopup();
    else
        return false;
    return true;
}

void MVK_UpdateProfileCommand::OpenIncompleteAddressConfirmationPopup()
{
    OpenPanel(Notice("Confirmation_007", "Confirmation_008"));
}

void MVK_UpdateProfileCommand::OpenAddressSubmittedConfirmationPopup()
{
    OpenPanel(Notice("Common_005", "Confirmation_009"));
}

void MVK_UpdateProfileCommand::OnCancel()
{
    // Reports the failure that OnFailure held back while the player could still choose to retry;
    // without it, a listener waiting for this source would get no answer.
    appSignals->SetProfile.Dispatch(updateSource, false);
    MVK_BackendCommand::OnCancel();
}

void MVK_CheckAndUpdateProfileCommand::Execute()
{
    MVK_Command::Execute();
    source = Parse<QString>(data, 0);
    CheckAndUpdateProfile();
}

void MVK_CheckAndUpdateProfileCommand::CheckAndUpdateProfile()
{
    MVK_ProfileRequestVo request;
    // The checks are joined with |= and not with ||, which would stop at the first difference.
    // This way each one runs and a single request carries all the changes.
    bool hasChanges = UpdateBuild(request);
    hasChanges |= UpdateExternalIds(request);
    hasChanges |= CheckProfanity(request);
    hasChanges |= IsValidState(request);
    if (hasChanges)
        appSignals->UpdateProfile.Dispatch(source, request);
}

bool MVK_CheckAndUpdateProfileCommand::UpdateBuild(MVK_ProfileRequestVo& request)
{
    const MVK_Build& stored = appModel->Profile.build;
    // Built from the stored value plus what the services report now, so the comparison shows
    // whether the install details have changed since the last update.
    const MVK_Build current(stored, attributionService->InstallSource(), attributionService->InstallChannel());
    if (current.IsEquals(stored))
        return false;
    request.build = current;
    return true;
}

bool MVK_CheckAndUpdateProfileCommand::UpdateExternalIds(MVK_ProfileRequestVo& request)
{
    const MVK_ExternalIdsVo& stored = appModel->Profile.externalIds;
    const MVK_ExternalIdsVo current(stored, device->AdvertisingId(), pushService->SubscriptionId(),
                                    attributionService->AttributionId());
    if (current.IsEquals(stored))
        return false;
    request.externalIds = current;
    return true;
}

bool MVK_CheckAndUpdateProfileCommand::CheckProfanity(MVK_ProfileRequestVo& request)
{
    const auto [cleanName, wasProfane] = profanityService->CheckForProfanity(appModel->Profile.name);
    // The flag is also set for a mere change of capitals, so "player" is sent as "Player". A name
    // made up wholly of bad words is cleaned to nothing and is replaced by the fallback, so an
    // empty name is not sent.
    if (wasProfane)
        request.name = cleanName.isEmpty() ? FallbackName : cleanName;
    return wasProfane;
}

bool MVK_CheckAndUpdateProfileCommand::IsValidState(MVK_ProfileRequestVo& request)
{
    const QString located = appModel->GeolocationState;
    // Without a located state the stored one stays; going on would overwrite it with an empty
    // string.
    if (located.isEmpty())
        return false;

    // A restricted state is kept too, though never sent: that is what brings up the state question.
    MVK_AddressVo& address = appModel->Profile.address;
    // The exchange stores the new state and returns the old one in a single step. With "A" stored
    // and "B" located it returns "A", which differs, so the player has moved; a second call
    // returns "B" and reports no move.
    const bool hasMoved = std::exchange(address.state, located) != located;
    if (!hasMoved || !appModel->IsValidState(located))
        return false;
    request.address = address;
    return true;
}

void MVK_UpdateDeviceCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendPut(MVK_RequestEndpoints::UPDATE_DEVICE, MVK_UpdateDeviceRequestVo());
}

void MVK_AcceptWarningCommand::Execute()
{
    MVK_BackendCommand::Execute();
    Send(MVK_RequestMethod::PATCH, MVK_RequestEndpoints::ACCEPT_WARNING);
}

void MVK_ExpireFreeVersionCommand::Execute()
{
    MVK_Command::Execute();
    confirmationPopupName = Parse<QString>(data, 0);
    // Conversion is tested first, so an account with both flags set gets only the dialog about
    // conversion. With neither flag set, nothing opens.
    if (appModel->Profile.isConvertedToPro)
        OpenAlreadyAProUserConfirmationPopup(confirmationPopupName);
    else if (appModel->Profile.isProActive)
        OpenNoMoreFreeGamesAvailableConfirmationPopup();
}

void MVK_ExpireFreeVersionCommand::OpenNoMoreFreeGamesAvailableConfirmationPopup()
{
    auto dialog = Notice("Common_005", "Confirmation_092");
    dialog.Name = confirmationPopupName;
    dialog.OnYesButtonClicked = Callback([this] { OpenBannerPopup("freeGamesExpired"); });
    OpenPanel(std::move(dialog));
}

} // namespace ostrel::services

/*
 * Walks `checkIndex` through the cells of the view. `ScheduleChecks` marks a cell as running and,
 * after a short wait, `PerformChecks` picks the check by the cell's tag. A check ends in `Finish`
 * or opens a dialog; the IP and location checks may get there through callbacks, so the index has
 * to stay put until the answer is in. Only `OnCheckComplete` raises it, and past the last cell the
 * signal for the automatic sign-in is scheduled.
 */
#include "shell/checks/OSG_SecurityChecksScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelConstants.h"
#include "core/requests/UpdateDialog.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_ICrashReportService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/widgets/MVK_IPManager.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/text/Markup.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace ostrel::shell {

namespace {

// Waited before each check: with five cells and the delay before signing in, that makes 5 × 0.4 +
// 1 = 3, besides the time the answers take.
constexpr double CHECK_TIME = 0.4;
constexpr double SignInDelay = 1;
constexpr double IpTimeout = 15;
// A position in the view's cell list, not a value of `Checks`: the update cell has to stay second
// there, or a declined update would not move on.
constexpr int UpdateCheckIndex = 1;
/// What opens once the checks are through, in either way of signing in; the home screen last, as the one to keep.
const QString* const Ahead[] = {&MVK_PopupNames::NOTIFICATION_POPUP, &MVK_ScreenNames::BLOCKER_SCREEN,
                                &MVK_ScreenNames::HOME_SCREEN};

// An unknown state counts as unrestricted. A listed name needs only to occur within the reported
// one: "Ohio" is found in "State of Ohio".
bool IsRestricted(const MVK_Country& country, const QString& state)
{
    return !state.isEmpty()
        && std::ranges::any_of(country.restrictedStates, [&](const QString& name) { return state.contains(name); });
}

} // namespace

void OSG_SecurityChecksScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // The checks take seconds of waiting, in which the home screen is built a little in each frame.
    Stage& stage = Stage::Get();
    for (const QString* name : Ahead)
        stage.BuildSpare(&stage.GetTemplates().Get(*name));
    ScheduleChecks();
}

void OSG_SecurityChecksScreenMediator::OnCancel()
{
    MVK_EventMediator::OnCancel();
    // Without this test, a cancel during another check would skip that check. The row keeps the
    // warning from `CheckUpdate`, as only the index moves.
    if (checkIndex == UpdateCheckIndex)
        OnCheckComplete();
}

void OSG_SecurityChecksScreenMediator::ScheduleChecks()
{
    if (checkIndex < view->securityChecksCells.size()) {
        SetStatus(Status::Running);
        Schedule(CHECK_TIME, [this] { PerformChecks(); });
    } else {
        // Captures the signals and not `this`, so the sign-in does not need this mediator once the
        // delay is over.
        coroutineService->App.Schedule(SignInDelay, [signals = appSignals.Get()] { signals->AutoLogIn.Dispatch(); });
    }
}

void OSG_SecurityChecksScreenMediator::PerformChecks()
{
    using OSG_SecurityChecksEnums::Checks;
    // A tag without a case here would leave its row at running and the sequence stopped, as
    // nothing would call `Finish`.
    switch (view->securityChecksCells[checkIndex]->checkTag) {
    case Checks::Maintenance:
        return CheckMaintenance();
    case Checks::Update:
        return CheckUpdate();
    case Checks::IP:
        return GetIP();
    case Checks::BlockedDevice:
        return CheckDevice();
    case Checks::Location:
        return CheckLocation();
    }
}

void OSG_SecurityChecksScreenMediator::SetStatus(Status status)
{
    view->securityChecksCells.value(checkIndex)->SetStatus(status);
}

void OSG_SecurityChecksScreenMediator::Finish(Status status)
{
    // The mark comes first: `OnCheckComplete` raises the index, and `SetStatus` would then hit the
    // next row.
    SetStatus(status);
    OnCheckComplete();
}

void OSG_SecurityChecksScreenMediator::OnCheckComplete()
{
    ++checkIndex;
    ScheduleChecks();
}

void OSG_SecurityChecksScreenMediator::CheckMaintenance()
{
    if (!appModel->AppConfig.underMaintenance || appModel->BuildConfig.IsMaintenanceBypass())
        return Finish(Status::Passed);
    // Not `Finish`, which would go on to the next check. The dialog gets no action here that
    // resumes the sequence.
    SetStatus(Status::Failed);
    OpenPanel(Confirmation("Confirmation_017", "Confirmation_018"));
}

// A newer version or an unlisted app code opens the dialog. It can be declined only if the update
// is not forced and the code is listed; the row then shows a warning. With no newer version but an
// unlisted code, the row fails and the dialog is the forced one.
void OSG_SecurityChecksScreenMediator::CheckUpdate()
{
    view->InitalizeUpdate();
    const bool isCodeCorrect = IsAppCodeCorrect();
    bool isForced = false;
    const bool isAvailable = appModel->AppConfig.versions.IsUpdateAvailable(isForced);
    if (isCodeCorrect && !isAvailable)
        return Finish(MVK_Constants::IS_UPDATE_AVAILABLE ? Status::Warning : Status::Passed);
    SetStatus(isAvailable && !isForced ? Status::Warning : Status::Failed);
    OpenUpdateAvailableConfirmationPopup(isForced || !isCodeCorrect);
}

bool OSG_SecurityChecksScreenMediator::IsAppCodeCorrect()
{
    const MVK_Versions& versions = appModel->AppConfig.versions;
    const int code = appModel->BuildConfig.BundleVersionCode();
    // A code of 0 or less is not looked up and counts as correct, so it causes no report.
    if (code <= 0 || MVK_Versions::ListsRunningCode(versions.AvailableAppCodes()))
        return true;
    Report("IsAppCodeCorrect", Format("Config App Codes: {0}, Installed App Code: {1}", versions.currentAppCode, code));
    return false;
}

void OSG_SecurityChecksScreenMediator::GetIP()
{
    const QString site = GetIPSite();
    if (site.isEmpty())
        return SetIP({});
    httpClient->Send({.url = site, .timeout = IpTimeout},
                     Guard([this, site](const HttpResponse& response) { OnIPAnswer(site, response); }));
}

QString OSG_SecurityChecksScreenMediator::GetIPSite() const
{
    // Splitting an empty setting still yields one empty entry, so the bound of the random index is
    // at least 1. That entry makes `GetIP` skip the request.
    const QStringList sites = appModel->AppConfig.securityChecks.ipCheckSites.split(u',');
    return sites[QRandomGenerator::global()->bounded(sites.size())];
}

void OSG_SecurityChecksScreenMediator::OnIPAnswer(const QString& site, const HttpResponse& response)
{
    static const QRegularExpression dottedAddress(R"(\b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b)");
    // A failed request, or an answer without four dotted groups of digits, is handled like having
    // no site to ask.
    if (!response.IsOk() || !response.Text().contains(dottedAddress))
        return SetIP({});
    // Most such services end their answer with a line break.
    const QString address = response.Text().simplified();
    Log("SetIP", "Site: {0}, IP: {1}", site, address);
    SetIP(address);
}

// An empty address means that no site gave one, and the local IPv4 address takes its place. If
// that is empty too, the label stays as it is and the row gets a warning, but the sequence goes
// on.
void OSG_SecurityChecksScreenMediator::SetIP(QString address)
{
    if (address.isEmpty()) {
        address = MVK_IPManager::GetIP(MVK_IPManager::ADDRESSFAM::IPv4);
        Log("SetIP", "LocalIP: {0}", address);
    }
    view->InitializeIP(address);
    Finish(address.isEmpty() ? Status::Warning : Status::Passed);
}

void OSG_SecurityChecksScreenMediator::CheckDevice()
{
    const MVK_ConfigResponseVo& config = appModel->AppConfig;
    if (!config.securityChecks.isDeviceBlockingEnabled)
        return Finish(Status::Warning);
    const MVK_Device current = MVK_Device::Current();
    // One matching entry is enough to refuse; an empty list passes.
    if (std::ranges::none_of(config.blockedDevices, [&](const MVK_Device& entry) { return current.IsMatching(entry); }))
        return Finish(Status::Passed);
    Report("IsDeviceBlocked", current.ToJson());
    SetStatus(Status::Failed);
    OpenRefusal("Confirmation_024", "Confirmation_025");
}

// Also the yes action of the dialogs for settings and retry. Neither the index nor the row has
// changed by then, so a new try takes up the same check.
void OSG_SecurityChecksScreenMediator::CheckLocation()
{
    if (!appModel->AppConfig.securityChecks.IsLocationCheckEnabled()) {
        view->ShowLocation({});
        return Finish(Status::Warning);
    }
    locationService->GetCoordinates(Guard(&OSG_SecurityChecksScreenMediator::OnCoordinates));
}

void OSG_SecurityChecksScreenMediator::OnCoordinates(MVK_ServiceStatus status,
                                                     const std::optional<MVK_Coordinates>& coordinates)
{
    switch (status) {
    case MVK_ServiceStatus::ALREADY_RUNNING:
        return;
    case MVK_ServiceStatus::PERMISSION_DENIED:
    case MVK_ServiceStatus::ACCESS_DENIED:
        return OpenEnableLocationConfirmationPopup(status == MVK_ServiceStatus::PERMISSION_DENIED);
    case MVK_ServiceStatus::SERVICE_FAILED:
        return OpenLocationDetectionRetryConfirmationPopup();
    case MVK_ServiceStatus::SUCCESS:
        // `value()` throws on an empty optional, so a success has to come with coordinates.
        return locationService->GetLocation(coordinates.value(), Guard(&OSG_SecurityChecksScreenMediator::OnLocation));
    }
}

void OSG_SecurityChecksScreenMediator::OnLocation(const QString& state, const QString& countryName)
{
    if (countryName.isEmpty())
        return OpenLocationDetectionRetryConfirmationPopup();
    // "Ohio" and "United States" give "Ohio, United States"; without a state, the country stands
    // alone.
    const QString location = state.isEmpty() ? countryName : state + ", " + countryName;
    view->ShowLocation(location);

    const MVK_ConfigResponseVo& config = appModel->AppConfig;
    // The first country whose name occurs in the answer is taken. Empty names are passed over,
    // because every string contains the empty one.
    const auto country = std::ranges::find_if(config.countries, [&](const MVK_Country& listed) {
        return !listed.name.isEmpty() && countryName.contains(listed.name);
    });
    const bool isListed = country != config.countries.end();
    if (isListed) {
        // Stored before the state is tested, so that a user let through from a restricted state
        // has them on the model too.
        appModel->GeolocationState = state;
        appModel->GeolocationCountry = countryName;
        if (!IsRestricted(*country, state))
            return Finish(Status::Passed);
    }

    SetStatus(Status::Failed);
    // The feature flag can open a way on from a restricted state, but not from an unlisted
    // country.
    if (isListed && config.features.AllowRestrictedStateUsers())
        OpenRestrictedStateConfirmationPopup(location);
    else
        OpenRestrictedCountryConfirmationPopup(location);
}

void OSG_SecurityChecksScreenMediator::OpenUpdateAvailableConfirmationPopup(bool isForcedUpdate)
{
    auto dialog = UpdateDialog(*localizationService, appModel->AppConfig.versions.GetLatestVersion(),
                               Guard([this] { StartUpdate(); }));
    // `OpenWithHelpDesk` gives the no button to support, which leaves a forced update without a
    // way to decline.
    if (isForcedUpdate)
        return OpenWithHelpDesk(std::move(dialog));
    dialog.NoButtonText = "Common_004";
    dialog.OnNoButtonClicked = Guard(&OSG_SecurityChecksScreenMediator::OnCancel);
    OpenPanel(std::move(dialog));
}

void OSG_SecurityChecksScreenMediator::OpenEnableLocationConfirmationPopup(bool isPermissionDenied)
{
    auto dialog = Confirmation(isPermissionDenied ? "Confirmation_109" : "Confirmation_114",
                               isPermissionDenied ? "Confirmation_110" : "Confirmation_111");
    dialog.YesButtonText = "Common_019";
    dialog.OnYesButtonClicked = Guard(&OSG_SecurityChecksScreenMediator::CheckLocation);
    dialog.NoButtonText = "Common_029";
    // Stays open while the user is in the settings, so that the yes button is there to try again
    // afterwards.
    dialog.ShouldClosePopupWhenNoButtonClicked = false;
    dialog.OnNoButtonClicked = Guard([this, isPermissionDenied] {
        if (isPermissionDenied)
            locationService->OpenAppSettings();
        else
            locationService->OpenLocationSettings();
    });
    OpenPanel(std::move(dialog));
}

void OSG_SecurityChecksScreenMediator::OpenLocationDetectionRetryConfirmationPopup()
{
    Report("OpenLocationDetectionRetryConfirmationPopup", "Unable to get the device’s geolocation.");
    auto dialog = RetryDialog();
    dialog.Message = "Confirmation_112";
    dialog.OnYesButtonClicked = Guard(&OSG_SecurityChecksScreenMediator::CheckLocation);
    OpenWithHelpDesk(std::move(dialog));
}

void OSG_SecurityChecksScreenMediator::OpenRestrictedCountryConfirmationPopup(const QString& location)
{
    Report("OpenRestrictedCountryConfirmationPopup", "Sorry, this game is not available in your region.");
    // Escaped, so that no character of the reported place is read as markup.
    OpenRefusal(Markup::Escape(location), "Confirmation_021");
}

void OSG_SecurityChecksScreenMediator::OpenRestrictedStateConfirmationPopup(const QString& location)
{
    auto dialog = Confirmation(Markup::Escape(location), "Confirmation_113");
    dialog.YesButtonText = "Common_030";
    // Goes on without another `SetStatus`, so the row keeps its failed mark.
    dialog.OnYesButtonClicked = Guard(&OSG_SecurityChecksScreenMediator::OnCheckComplete);
    OpenWithHelpDesk(std::move(dialog));
}

void OSG_SecurityChecksScreenMediator::OpenRefusal(const QString& heading, const QString& message)
{
    auto dialog = Confirmation(heading, message);
    dialog.YesButtonText = "HelpDesk_001";
    dialog.OnYesButtonClicked = Guard(&OSG_SecurityChecksScreenMediator::OpenSupportScreen);
    // The refusal stays on screen when support is opened, and its yes button never resumes the
    // sequence.
    dialog.ShouldClosePopupWhenYesButtonClicked = false;
    OpenPanel(std::move(dialog));
}

// Replaces whatever the caller had set for the no button and keeps the yes button. As a press on
// no does not close the dialog, yes can still be chosen after a visit to support.
void OSG_SecurityChecksScreenMediator::OpenWithHelpDesk(MVK_ConfirmationPopupVo dialog)
{
    dialog.NoButtonText = "HelpDesk_001";
    dialog.OnNoButtonClicked = Guard(&OSG_SecurityChecksScreenMediator::OpenSupportScreen);
    dialog.ShouldClosePopupWhenNoButtonClicked = false;
    OpenPanel(std::move(dialog));
}

void OSG_SecurityChecksScreenMediator::OpenSupportScreen()
{
    appSignals->GetSupport.Dispatch();
}

void OSG_SecurityChecksScreenMediator::Report(const char* operation, const QString& message)
{
    const QString text = Format("<{0}/{1}> {2}", MediatorName(), operation, message);
    // The exception is built to carry the text and is not thrown, so the caller runs on to its
    // dialog.
    crashReportService->LogException(std::runtime_error(text.toStdString()));
}

} // namespace ostrel::shell

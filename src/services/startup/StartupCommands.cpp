/*
 * Carries out the start of the application as a run of commands: services are initialised, the
 * loading screen opens, the launch is sounded and reported, and the configuration is requested.
 * The initialising command must come first, as later ones use services that it sets up. Two
 * commands wait for an answer from outside, and hold themselves with Retain until a callback calls
 * Release.
 */
#include "services/startup/StartupCommands.h"

#include "core/backend/MVK_IBackendService.h"
#include "core/model/MVK_IAppModel.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAttributionService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_IConnectivityService.h"
#include "core/services/MVK_ICrashReportService.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/services/MVK_ILocationService.h"
#include "core/services/MVK_ILoginService.h"
#include "core/services/MVK_IPaymentService.h"
#include "core/services/MVK_IProfanityService.h"
#include "core/services/MVK_IReviewService.h"
#include "core/services/MVK_ISupportService.h"
#include "core/services/MVK_IUpdateService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "platform/device/Device.h"
#include "services/dialogs/Pacing.h"

namespace ostrel::services {

namespace {

// Android 13, the first version in which posting notifications is a runtime permission.
constexpr int FirstApiLevelThatAsksForNotifications = 33;

// The real ones are known only after signing in.
const QString PlaceholderName = "Player";
const QString PlaceholderEmail = "player@ostrel.example";

} // namespace

void MVK_InitializeServicesCommand::Execute()
{
    MVK_Command::Execute();
    InitializeServices();
}

void MVK_InitializeServicesCommand::InitializeServices()
{
    // The backend and the socket receive the same bypass flag and key, so a change to one call
    // belongs in the other too.
    const MVK_BuildConfig& build = appModel->BuildConfig;
    backendService->Initialize(build.Urls().apiUrl, build.IsMaintenanceBypass(), build.MaintenanceBypassKey());
    socketService->Initialize(build.Urls().socketUrls, build.IsMaintenanceBypass(), build.MaintenanceBypassKey());
    audioService->Initialize(appModel->PersistentData);
    localizationService->Initialize();
    paymentService->Initialize();
    profanityService->Initialize();
    updateService->Initialize();
    loginService->Initialize(/*enableLogs=*/false);
    reviewService->Initialize();
    downloadService->Initialize();
    supportService->Initialize();
    analyticsService->Initialize();
    connectivityService->Initialize();
    locationService->Initialize();
}

void MVK_StartAppCommand::Execute()
{
    MVK_Command::Execute();
    OpenScreen(MVK_ScreenNames::LOADING_SCREEN);
    // With nothing to ask, the command ends here without having been retained, so no Release is
    // due.
    if (!CanRequestPermission())
        return;
    // Balanced by the single Release in OnPermissionAnswered, which is reached after the delay and
    // the player's answer.
    Retain();
    coroutineService->App.Schedule(PopupDelay, Callback(&MVK_StartAppCommand::RequestPermission));
}

bool MVK_StartAppCommand::CanRequestPermission()
{
    // Level 32 gives false whatever the permission; level 33 gives true until the permission is
    // granted.
    const bool canRequest = device->ApiLevel() >= FirstApiLevelThatAsksForNotifications
        && !device->HasPermission(Permission::PostNotifications);
    Log("CanRequestPermission", "{0}", canRequest);
    return canRequest;
}

void MVK_StartAppCommand::RequestPermission()
{
    Log("RequestPermission");
    device->RequestPermission(Permission::PostNotifications, Callback(&MVK_StartAppCommand::OnPermissionAnswered));
}

void MVK_StartAppCommand::OnPermissionAnswered(PermissionAnswer answer)
{
    // The answer only changes the log line; a refusal lets start-up go on just as a grant does.
    switch (answer) {
    case PermissionAnswer::Granted:
        Log("PermissionGranted", "{0}", Permission::PostNotifications);
        break;
    case PermissionAnswer::Denied:
        Log("PermissionDenied", "{0}", Permission::PostNotifications);
        break;
    case PermissionAnswer::DeniedAndDontAskAgain:
        Log("PermissionDeniedAndDontAskAgain", "{0}", Permission::PostNotifications);
        break;
    }
    Release();
}

void MVK_StartServicesCommand::Execute()
{
    MVK_Command::Execute();
    StartServices();
}

void MVK_StartServicesCommand::StartServices()
{
    audioService->PlaySFX(MVK_AudioConstants::APP_LAUNCH);
    attributionService->Start();
    const MVK_ProfileResponseVo& profile = appModel->Profile;
    // The user name and number are those the profile holds at this moment, next to the fixed
    // placeholders.
    crashReportService->Login(PlaceholderName, PlaceholderEmail, profile.username, profile.mobileNumber.number);
}

void MVK_ChooseLanguageCommand::Execute()
{
    MVK_Command::Execute();
    CheckAndOpenLanguagePopup();
}

void MVK_ChooseLanguageCommand::CheckAndOpenLanguagePopup()
{
    // A language chosen earlier skips the lookup of the location, and the configuration is
    // requested at once.
    if (appModel->PersistentData.isLanguageChosen)
        return RequestConfig();
    Retain();
    locationService->GetIPLocation(Callback(&MVK_ChooseLanguageCommand::OnLocated));
}

void MVK_ChooseLanguageCommand::OnLocated(const std::optional<MVK_IPLocationResponseVo>& location)
{
    // An unknown location is treated like India, so a failed lookup offers the choice rather than
    // skipping it. Case is ignored: "india" leads to the popup, while "Nepal" goes straight to the
    // configuration.
    if (!location || location->country.compare("India", Qt::CaseInsensitive) == 0)
        coroutineService->App.Schedule(PopupDelay, Callback(&MVK_ChooseLanguageCommand::OpenLanguagePopup));
    else
        RequestConfig();
    Release();
}

void MVK_ChooseLanguageCommand::OpenLanguagePopup()
{
    OpenPopup(MVK_PopupNames::LANGUAGE_POPUP);
}

void MVK_ChooseLanguageCommand::RequestConfig()
{
    appSignals->GetConfig.Dispatch(appModel->BuildConfig.Urls().configUrl);
}

} // namespace ostrel::services

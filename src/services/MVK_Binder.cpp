/*
 * Registers the core's own models, views, services, signals and commands with the binders it is
 * handed. The first four phases tie types together: an interface to its implementation, a view to
 * its mediator, or a concrete class to itself. The last phase ties commands to signal objects,
 * which it reaches through `appSignals` and `socketSignals`, so both pointers must be set before
 * it runs. Nothing here carries out any application work; it only decides which class answers
 * which request.
 */
#include "services/MVK_Binder.h"

#include "core/auth/MVK_AuthService.h"
#include "core/backend/MVK_BackendService.h"
#include "core/backend/MVK_EngineHttpClient.h"
#include "core/config/MVK_Assets.h"
#include "core/header/MVK_HeaderMediator.h"
#include "core/history/GameHistoryRecords.h"
#include "core/history/LeaderboardRecords.h"
#include "core/history/ReferralRecords.h"
#include "core/history/TransactionHistoryRecords.h"
#include "core/lobby/MVK_PawnSelectionPopupMediator.h"
#include "core/model/MVK_AppModel.h"
#include "core/panels/MVK_PanelManagerMediator.h"
#include "core/panels/MVK_PanelModel.h"
#include "core/payments/PayoutRecords.h"
#include "core/payments/TaxRecords.h"
#include "core/preferences/MVK_CryptographyService.h"
#include "core/preferences/MVK_PreferencesService.h"
#include "core/profile/IdentityRecords.h"
#include "core/profile/ProfileRequests.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_CoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketConnection.h"
#include "core/socket/MVK_SocketService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "platform/injection/Context.h"
#include "services/analytics/MVK_AnalyticsService.h"
#include "services/analytics/MVK_AttributionService.h"
#include "services/analytics/MVK_CrashReportService.h"
#include "services/analytics/MVK_ProductAnalyticsService.h"
#include "services/analytics/MVK_PushService.h"
#include "services/analytics/MVK_SocialService.h"
#include "services/analytics/MVK_UsageAnalyticsService.h"
#include "services/audio/MVK_AudioService.h"
#include "services/deposits/DepositCommands.h"
#include "services/downloads/MVK_DownloadService.h"
#include "services/history/HistoryCommands.h"
#include "services/identity/IdentityCommands.h"
#include "services/localization/MVK_LocalizationService.h"
#include "services/location/MVK_LocationService.h"
#include "services/native/MVK_ConnectivityService.h"
#include "services/native/MVK_LoginService.h"
#include "services/native/MVK_ReviewService.h"
#include "services/native/MVK_SupportService.h"
#include "services/native/MVK_UpdateService.h"
#include "services/navigation/MVK_CheckDeeplinkCommand.h"
#include "services/navigation/MVK_UnloadGameCommand.h"
#include "services/outreach/OutreachCommands.h"
#include "services/payments/MVK_PaymentService.h"
#include "services/payouts/PayoutCommands.h"
#include "services/profanity/MVK_ProfanityService.h"
#include "services/profile/ProfileCommands.h"
#include "services/signin/MVK_CheckReferralCommand.h"
#include "services/signin/MVK_ConnectSocketCommand.h"
#include "services/signin/PostSignInCommands.h"
#include "services/signin/SignInCommands.h"
#include "services/startup/MVK_GetConfigCommand.h"
#include "services/startup/StartupCommands.h"

namespace ostrel::services {

// The phases are virtual, so an override in another binder replaces this body, and the core's
// bindings are not made a second time unless it calls the base. The same holds for the other four.
void MVK_Binder::BindModels(Injector& injector)
{
    // The interface comes first and the class that implements it second. Code that asks for the
    // interface needs no change when another implementation is named here.
    injector.BindSingleton<MVK_IPanelModel, MVK_PanelModel>().CrossContext();
    injector.BindSingleton<MVK_IAppModel, MVK_AppModel>().CrossContext();
}

void MVK_Binder::BindViews(MediationBinder& mediation)
{
    // Each pair names the view first and the mediator that goes with it second. The key is the
    // concrete view class, so another view class needs a pair of its own.
    mediation.Bind<MVK_PanelManagerView, MVK_PanelManagerMediator>();
    mediation.Bind<MVK_HeaderView, MVK_HeaderMediator>();
    mediation.Bind<MVK_PawnSelectionPopupView, MVK_PawnSelectionPopupMediator>();
}

void MVK_Binder::BindServices(Injector& injector)
{
    injector.BindSingleton<MVK_ICryptographyService, MVK_CryptographyService>().CrossContext();
    injector.BindSingleton<MVK_IPreferencesService, MVK_PreferencesService>().CrossContext();
    injector.BindSingleton<MVK_IAuthService, MVK_AuthService>().CrossContext();
    injector.BindSingleton<MVK_IBackendService, MVK_BackendService>().CrossContext();
    // Bound under its own class, with no interface in front, so its users have to ask for
    // MVK_EngineHttpClient by name.
    injector.BindSingleton<MVK_EngineHttpClient>().CrossContext();
    injector.BindSingleton<MVK_ISocketService, MVK_SocketService>().CrossContext();
    // The exception among the services: bound per injection, not as a singleton, and not marked
    // cross-context. Making it a singleton would have everyone who asks for a connection share
    // one.
    injector.BindPerInjection<MVK_ISocketConnection, MVK_SocketConnection>();
    injector.BindSingleton<MVK_ICoroutineService, MVK_CoroutineService>().CrossContext();
    injector.BindSingleton<MVK_IAudioService, MVK_AudioService>().CrossContext();
    injector.BindSingleton<MVK_ILocalizationService, MVK_LocalizationService>().CrossContext();
    injector.BindSingleton<MVK_IProfanityService, MVK_ProfanityService>().CrossContext();
    injector.BindSingleton<MVK_IPaymentService, MVK_PaymentService>().CrossContext();
    injector.BindSingleton<MVK_IUpdateService, MVK_UpdateService>().CrossContext();
    injector.BindSingleton<MVK_IAnalyticsService, MVK_AnalyticsService>().CrossContext();
    injector.BindSingleton<MVK_IAttributionService, MVK_AttributionService>().CrossContext();
    injector.BindSingleton<MVK_IUsageAnalyticsService, MVK_UsageAnalyticsService>().CrossContext();
    injector.BindSingleton<MVK_IProductAnalyticsService, MVK_ProductAnalyticsService>().CrossContext();
    injector.BindSingleton<MVK_ICrashReportService, MVK_CrashReportService>().CrossContext();
    injector.BindSingleton<MVK_ISocialService, MVK_SocialService>().CrossContext();
    injector.BindSingleton<MVK_IPushService, MVK_PushService>().CrossContext();
    injector.BindSingleton<MVK_ILoginService, MVK_LoginService>().CrossContext();
    injector.BindSingleton<MVK_IReviewService, MVK_ReviewService>().CrossContext();
    injector.BindSingleton<MVK_IDownloadService, MVK_DownloadService>().CrossContext();
    injector.BindSingleton<MVK_ISupportService, MVK_SupportService>().CrossContext();
    injector.BindSingleton<MVK_IConnectivityService, MVK_ConnectivityService>().CrossContext();
    injector.BindSingleton<MVK_ILocationService, MVK_LocationService>().CrossContext();
}

void MVK_Binder::BindSignals(Injector& injector)
{
    // Signals have to be singletons. A command is bound to a signal inside one particular object,
    // so raising the same signal on a second instance would not reach it. They are also bound as
    // concrete classes, since users need their signal members directly.
    injector.BindSingleton<MVK_AppSignals>().CrossContext();
    injector.BindSingleton<MVK_SocketSignals>().CrossContext();
    injector.BindSingleton<MVK_PanelSignals>().CrossContext();
}

void MVK_Binder::BindCommands(CommandBinder& commands)
{
    // Commands are given as types, so this method constructs none of them. One Bind call may tie
    // several commands to a signal, as here for StartApp. The signal members are read at once,
    // which makes a null `appSignals` fatal already at this line.
    commands
        .Bind<MVK_InitializeServicesCommand, MVK_StartAppCommand, MVK_StartServicesCommand, MVK_ChooseLanguageCommand>(
            appSignals->StartApp);
    commands.Bind<MVK_GetConfigCommand>(appSignals->GetConfig);
    commands.Bind<MVK_AutoLoginCommand>(appSignals->AutoLogIn);
    commands.Bind<MVK_LoginCommand>(appSignals->LogIn);
    commands.Bind<MVK_VerifyOtpCommand>(appSignals->VerifyOtp);
    // Three of these commands are also bound below to signals of their own: the profile to
    // GetProfile, the socket to ConnectSocket and the deep link to SetDeeplinking. A change to one
    // of them therefore affects both routes, and it must not count on having been reached through
    // a login.
    commands.Bind<MVK_GetProfileCommand, MVK_InitializeAnalyticsCommand, MVK_SelectStateCommand,
                  MVK_CheckReferralCommand, MVK_ConnectSocketCommand, MVK_OpenHomeCommand, MVK_CheckDeeplinkCommand>(
        appSignals->LoggedIn);
    commands.Bind<MVK_GetProfileCommand>(appSignals->GetProfile);
    commands.Bind<MVK_ConnectSocketCommand>(appSignals->ConnectSocket);
    // Checking and updating the profile has its own command and signal, apart from the plain
    // update on the next line; raising one signal does not trigger the other through these
    // bindings.
    commands.Bind<MVK_CheckAndUpdateProfileCommand>(appSignals->CheckAndUpdateProfile);
    commands.Bind<MVK_UpdateProfileCommand>(appSignals->UpdateProfile);
    commands.Bind<MVK_UpdateDeviceCommand>(appSignals->UpdateDevice);
    commands.Bind<MVK_AcceptWarningCommand>(appSignals->AcceptWarning);
    commands.Bind<MVK_GetWalletCommand>(appSignals->GetWallet);
    commands.Bind<MVK_VerifyAadhaarNumberCommand>(appSignals->VerifyAadhaarNumber);
    // One command serves both this signal and UploadKYC on the next line, so a change made for one
    // way of verifying also reaches the other.
    commands.Bind<MVK_KYCCommand>(appSignals->VerifyAadhaarOtp);
    commands.Bind<MVK_KYCCommand>(appSignals->UploadKYC);
    commands.Bind<MVK_GetConversionRateCommand>(appSignals->GetConversionRate);
    commands.Bind<MVK_GetDepositOrderCommand>(appSignals->GetDepositOrder);
    commands.Bind<MVK_GetDepositStatusCommand>(appSignals->GetDepositStatus);
    commands.Bind<MVK_GetCouponsCommand>(appSignals->GetCoupons);
    commands.Bind<MVK_GetCouponByCodeCommand>(appSignals->GetCouponByCode);
    commands.Bind<MVK_GetConvertToMainOrderCommand>(appSignals->GetConvertToMainOrder);
    commands.Bind<MVK_GetWithdrawOrderCommand>(appSignals->GetWithdrawOrder);
    commands.Bind<MVK_GetVerifiedAccountsCommand>(appSignals->GetVerifiedAccounts);
    commands.Bind<MVK_GetTDSDetailsCommand>(appSignals->GetTDSDetails);
    commands.Bind<MVK_GetLeaderboardCommand>(appSignals->GetLeaderboardData);
    commands.Bind<MVK_GetReferralLeaderboardCommand>(appSignals->GetReferralLeaderboardData);
    commands.Bind<MVK_GetTransactionHistoryCommand>(appSignals->GetTransactionHistory);
    // The names differ here: the command that generates an invoice answers the GetInvoice signal.
    // Search by signal and not by command name when tracing a request.
    commands.Bind<MVK_GenerateInvoiceCommand>(appSignals->GetInvoice);
    commands.Bind<MVK_GetGameHistoryCommand>(appSignals->GetGameHistory);
    commands.Bind<MVK_GetReferralHistoryCommand>(appSignals->GetReferralHistory);
    commands.Bind<MVK_SendFeedbackCommand>(appSignals->SendFeedback);
    // The same command that runs after a login, bound here so that setting a deep link can also
    // trigger it on its own.
    commands.Bind<MVK_CheckDeeplinkCommand>(appSignals->SetDeeplinking);
    commands.Bind<MVK_ReviewCommand>(appSignals->AskForReview);
    commands.Bind<MVK_SupportCommand>(appSignals->GetSupport);
    commands.Bind<MVK_OpenBannerCommand>(appSignals->OpenBanner);
    commands.Bind<MVK_ExpireFreeVersionCommand>(appSignals->ExpireFreeVersion);
    commands.Bind<MVK_UnloadGameCommand>(appSignals->UnloadGame);
    // Logging out through the application's signal and being logged out through the socket's
    // signal, bound below, are separate commands, so a step that both need has to be reachable
    // from each.
    commands.Bind<MVK_LogoutCommand>(appSignals->LogOut);
    // The one binding here that hangs on a socket signal instead of an application signal, so
    // `socketSignals` too must be set by now.
    commands.Bind<MVK_ForceLogoutCommand>(socketSignals->ForceLogout);
}

} // namespace ostrel::services

#include "services/MVK_Binder.h"

#include "core/auth/MVK_AuthService.h"
#include "core/backend/MVK_BackendService.h"
#include "core/backend/MVK_EngineHttpClient.h"
#include "core/header/MVK_HeaderMediator.h"
#include "core/model/MVK_AppModel.h"
#include "core/panels/MVK_PanelManagerMediator.h"
#include "core/panels/MVK_PanelModel.h"
#include "core/panels/MVK_PanelSignals.h"
#include "core/preferences/MVK_CryptographyService.h"
#include "core/preferences/MVK_PreferencesService.h"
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
#include "services/downloads/MVK_DownloadService.h"
#include "services/localization/MVK_LocalizationService.h"
#include "services/location/MVK_LocationService.h"
#include "services/native/MVK_ConnectivityService.h"
#include "services/native/MVK_LoginService.h"
#include "services/native/MVK_ReviewService.h"
#include "services/native/MVK_SupportService.h"
#include "services/native/MVK_UpdateService.h"
#include "services/payments/MVK_PaymentService.h"
#include "services/profanity/MVK_ProfanityService.h"

namespace ostrel::services {

void MVK_Binder::BindModels(Injector& injector)
{
    injector.BindSingleton<MVK_IPanelModel, MVK_PanelModel>().CrossContext();
    injector.BindSingleton<MVK_IAppModel, MVK_AppModel>().CrossContext();
}

void MVK_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<MVK_PanelManagerView, MVK_PanelManagerMediator>();
    mediation.Bind<MVK_HeaderView, MVK_HeaderMediator>();
}

void MVK_Binder::BindServices(Injector& injector)
{
    injector.BindSingleton<MVK_ICryptographyService, MVK_CryptographyService>().CrossContext();
    injector.BindSingleton<MVK_IPreferencesService, MVK_PreferencesService>().CrossContext();
    injector.BindSingleton<MVK_IAuthService, MVK_AuthService>().CrossContext();
    injector.BindSingleton<MVK_IBackendService, MVK_BackendService>().CrossContext();
    injector.BindSingleton<MVK_EngineHttpClient>().CrossContext();
    injector.BindSingleton<MVK_ISocketService, MVK_SocketService>().CrossContext();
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
    injector.BindSingleton<MVK_AppSignals>().CrossContext();
    injector.BindSingleton<MVK_SocketSignals>().CrossContext();
    injector.BindSingleton<MVK_PanelSignals>().CrossContext();
}

void MVK_Binder::BindCommands(CommandBinder&) { }

} // namespace ostrel::services

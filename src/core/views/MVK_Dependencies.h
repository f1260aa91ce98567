#pragma once

// What the bases of commands, mediators and views inject. Only named here: a file includes the ones it uses.
namespace ostrel {

class Device;
class MVK_AppSignals;
class MVK_IAnalyticsService;
class MVK_IAppModel;
class MVK_IAttributionService;
class MVK_IAudioService;
class MVK_IAuthService;
class MVK_IBackendService;
class MVK_IConnectivityService;
class MVK_ICoroutineService;
class MVK_ICrashReportService;
class MVK_IDownloadService;
class MVK_ILocalizationService;
class MVK_ILocationService;
class MVK_ILoginService;
class MVK_IPanelModel;
class MVK_IPaymentService;
class MVK_IProfanityService;
class MVK_IPushService;
class MVK_IReviewService;
class MVK_ISocialService;
class MVK_ISocketService;
class MVK_ISupportService;
class MVK_IUpdateService;
class MVK_PanelSignals;
class MVK_SocketSignals;

} // namespace ostrel

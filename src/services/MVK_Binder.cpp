#include "services/MVK_Binder.h"

#include "core/panels/MVK_PanelManagerMediator.h"
#include "core/panels/MVK_PanelModel.h"
#include "core/panels/MVK_PanelSignals.h"
#include "core/scheduling/MVK_CoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "platform/injection/Context.h"
#include "services/audio/MVK_AudioService.h"
#include "services/downloads/MVK_DownloadService.h"
#include "services/localization/MVK_LocalizationService.h"
#include "services/profanity/MVK_ProfanityService.h"

namespace ostrel::services {

void MVK_Binder::BindModels(Injector& injector)
{
    injector.BindSingleton<MVK_IPanelModel, MVK_PanelModel>().CrossContext();
}

void MVK_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<MVK_PanelManagerView, MVK_PanelManagerMediator>();
}

void MVK_Binder::BindServices(Injector& injector)
{
    injector.BindSingleton<MVK_ICoroutineService, MVK_CoroutineService>().CrossContext();
    injector.BindSingleton<MVK_IAudioService, MVK_AudioService>().CrossContext();
    injector.BindSingleton<MVK_ILocalizationService, MVK_LocalizationService>().CrossContext();
    injector.BindSingleton<MVK_IProfanityService, MVK_ProfanityService>().CrossContext();
    injector.BindSingleton<MVK_IDownloadService, MVK_DownloadService>().CrossContext();
}

void MVK_Binder::BindSignals(Injector& injector)
{
    injector.BindSingleton<MVK_AppSignals>().CrossContext();
    injector.BindSingleton<MVK_SocketSignals>().CrossContext();
    injector.BindSingleton<MVK_PanelSignals>().CrossContext();
}

void MVK_Binder::BindCommands(CommandBinder&) { }

} // namespace ostrel::services

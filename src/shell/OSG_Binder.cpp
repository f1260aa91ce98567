#include "shell/OSG_Binder.h"

#include "platform/injection/Context.h"
#include "shell/carousel/OSG_HeaderBannerMediator.h"
#include "shell/dialogs/OSG_ConfirmationPopupMediator.h"
#include "shell/footer/OSG_FooterMediator.h"
#include "shell/home/OSG_HomeScreenMediator.h"
#include "shell/loading/OSG_LoadingScreenMediator.h"

namespace ostrel::shell {

void OSG_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<OSG_LoadingScreenView, OSG_LoadingScreenMediator>();
    mediation.Bind<OSG_ConfirmationPopupView, OSG_ConfirmationPopupMediator>();
    mediation.Bind<OSG_HomeScreenView, OSG_HomeScreenMediator>();
    mediation.Bind<OSG_HeaderBannerView, OSG_HeaderBannerMediator>();
    mediation.Bind<OSG_FooterView, OSG_FooterMediator>();
}

} // namespace ostrel::shell

#include "shell/OSG_Binder.h"

#include "platform/injection/Context.h"
#include "shell/dialogs/OSG_ConfirmationPopupMediator.h"
#include "shell/loading/OSG_LoadingScreenMediator.h"

namespace ostrel::shell {

void OSG_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<OSG_LoadingScreenView, OSG_LoadingScreenMediator>();
    mediation.Bind<OSG_ConfirmationPopupView, OSG_ConfirmationPopupMediator>();
}

} // namespace ostrel::shell

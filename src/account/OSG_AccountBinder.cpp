#include "account/OSG_AccountBinder.h"

#include "account/region/OSG_LanguagePopupMediator.h"
#include "account/region/OSG_StatePopupMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::account {

void OSG_AccountBinder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<OSG_LanguagePopupView, OSG_LanguagePopupMediator>();
    mediation.Bind<OSG_StatePopupView, OSG_StatePopupMediator>();
}

} // namespace ostrel::account

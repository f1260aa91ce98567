#include "account/OSG_AccountBinder.h"

#include "account/region/OSG_LanguagePopupMediator.h"
#include "account/region/OSG_StatePopupMediator.h"
#include "account/wallet/OSG_LowBalancePopupMediator.h"
#include "account/wallet/OSG_WalletPopupMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::account {

void OSG_AccountBinder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<OSG_LanguagePopupView, OSG_LanguagePopupMediator>();
    mediation.Bind<OSG_StatePopupView, OSG_StatePopupMediator>();
    mediation.Bind<OSG_LowBalancePopupView, OSG_LowBalancePopupMediator>();
    mediation.Bind<OSG_WalletPopupView, OSG_WalletPopupMediator>();
}

} // namespace ostrel::account

/*
 * Adds the conversion rate to the shared deposit flow: it is asked for with each page of coupons
 * and handed straight to the view.
 */
#include "account/deposit/OSG_DepositCoinsPopupMediator.h"

#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_DepositCoinsPopupMediator::OnRegister()
{
    OSG_DepositFormMediator::OnRegister();
    Listen(appSignals->SetConversionRate, view, &OSG_DepositCoinsPopupView::SetConversionRate);
}

void OSG_DepositCoinsPopupMediator::RequestData()
{
    OSG_DepositFormMediator::RequestData();
    appSignals->GetConversionRate.Dispatch();
}

} // namespace ostrel::account

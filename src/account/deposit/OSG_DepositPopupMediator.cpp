/*
 * Gives the cash popup its bundle buttons and fills in an amount that arrives by deep link.
 */
#include "account/deposit/OSG_DepositPopupMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_DepositPopupMediator::OnRegister()
{
    view->SetCashBundles(appModel->Country().value_or(MVK_Country()).cashBundles.split(u','));
    OSG_DepositFormMediator::OnRegister();
    Listen(appSignals->GetDeeplinking, &OSG_DepositPopupMediator::OnDeeplinking);
}

void OSG_DepositPopupMediator::OnDeeplinking(const QString& segment)
{
    // Takes all that follows the first "=", so "Amount=500" puts 500 in the field as if typed.
    if (segment.contains("Amount", Qt::CaseInsensitive) && segment.contains(u'='))
        view->form->SetAmount(segment.section(u'=', 1));
}

} // namespace ostrel::account

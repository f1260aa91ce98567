#include "account/deposit/OSG_DepositStatusPopupMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_DepositStatusPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // The paying state lasts exactly as long as this popup, however that ends.
    appModel->IsPaying = true;
    Listen(appSignals->SetDepositStatus, view, &OSG_DepositStatusPopupView::ShowStatus);
    Listen(view->card->OnCloseClickAction, [this] {
        appModel->IsPaying = false;
        ClosePanel();
    });
}

void OSG_DepositStatusPopupMediator::OnRemove()
{
    appModel->IsPaying = false;
    MVK_EventMediator::OnRemove();
}

} // namespace ostrel::account

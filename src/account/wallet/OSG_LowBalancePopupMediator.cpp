/*
 * Leads a player who is short of a fee to a deposit: the popup closes at once, and the deposit
 * opens half a second later.
 */
#include "account/wallet/OSG_LowBalancePopupMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"

namespace ostrel::account {

namespace {

const QString DepositLink = "osg://Wallet/Deposit/Amount={0}";
constexpr double ClosingSeconds = 0.5;

} // namespace

void OSG_LowBalancePopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseButtonClicked, &OSG_LowBalancePopupMediator::ClosePanel);
    Listen(view->AddButtonClicked, &OSG_LowBalancePopupMediator::OnAddButtonClicked);
}

void OSG_LowBalancePopupMediator::OnAddButtonClicked()
{
    // It runs when this mediator is gone.
    const auto openDeposit = [model = &*appModel, app = &*appSignals, panels = &*panelSignals, fee = view->JoinFee()] {
        // Links are ignored during play.
        if (model->IsPlaying)
            panels->OpenPanel.Dispatch(std::make_shared<MVK_PopupVo>(MVK_PopupNames::DEPOSIT_POPUP));
        else
            app->SetDeeplinking.Dispatch(Format(DepositLink, model->Profile.wallet.GetRemainingAmount(fee)));
    };
    // Scheduled on `App` so that it outlasts the popup. The fee was copied while the view was
    // there to ask; the playing state and the wallet are read when it runs, so a change in that
    // half second counts.
    coroutineService->App.Schedule(ClosingSeconds, openDeposit);
    ClosePanel();
}

} // namespace ostrel::account

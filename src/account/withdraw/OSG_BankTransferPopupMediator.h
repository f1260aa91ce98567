/*
 * Supplies what the shared payout mediator needs for a bank transfer: isUPI false keeps the
 * non-UPI accounts in the list and sends the order as "IMPS", and the minimum comes from the app
 * model.
 */
#pragma once

#include "account/withdraw/OSG_BankTransferPopupView.h"
#include "account/withdraw/OSG_PayoutFormMediator.h"
#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

class OSG_BankTransferPopupMediator : public OSG_PayoutFormMediator {
protected:
    Method PayoutMethod() const override
    {
        return {.isUPI = false,
                .minimum = appModel->GetBankWithdrawLimit(),
                .belowMinimumKey = "BankTransfer_008",
                .aboveMaximumKey = "BankTransfer_009"};
    }
};

} // namespace ostrel::account

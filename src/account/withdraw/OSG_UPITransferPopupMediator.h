/*
 * Supplies the UPI form with its limits and message keys. The minimum is the one that
 * OSG_WithdrawPopupMediator compares with the winnings before it opens this popup.
 */
#pragma once

#include "account/withdraw/OSG_PayoutFormMediator.h"
#include "account/withdraw/OSG_UPITransferPopupView.h"
#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

class OSG_UPITransferPopupMediator : public OSG_PayoutFormMediator {
protected:
    Method PayoutMethod() const override
    {
        return {.isUPI = true,
                .minimum = appModel->GetUPIWithdrawLimit(),
                .belowMinimumKey = "UPI_001",
                .aboveMaximumKey = "UPI_002"};
    }
};

} // namespace ostrel::account

#pragma once

#include "account/orders/OSG_OrderFormMediator.h"
#include "account/withdraw/OSG_PayoutFormView.h"
#include "core/preferences/MVK_IPreferencesService.h"

namespace ostrel::account {

/// Offers the saved and the verified accounts, applies the limits and places the order.
class OSG_PayoutFormMediator : public OSG_OrderFormMediator, public ListDelegate {
public:
    int GetNumberOfCells() override { return int(verifiedAccountResponseVos.size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    /// What sets one way of paying out apart from the other.
    struct Method {
        bool isUPI;
        QString minimum;
        QString belowMinimumKey;
        QString aboveMaximumKey;
    };

    void OnRegister() override;
    virtual Method PayoutMethod() const = 0;

private:
    void ShowBalance();
    void RestoreDetails();
    void SaveDetails();
    void SetVerifiedAccounts(const MVK_BackendResponseVo& response);
    void OnWithdrawButtonClick();
    /// Why the amount cannot be withdrawn; empty when it can.
    QString Objection(double amount) const;

    ViewOf<OSG_PayoutFormView> popup{this};
    Inject<MVK_IPreferencesService> preferencesService{this};
    QList<MVK_VerifiedAccountsResponseVo> verifiedAccountResponseVos;
};

} // namespace ostrel::account

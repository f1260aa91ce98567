/*
 * Declares the mediator behind both deposit popups, which also feeds their coupon list.
 */
#pragma once

#include "account/deposit/OSG_DepositFormView.h"
#include "account/orders/OSG_OrderFormMediator.h"

namespace ostrel::account {

/// Pages the coupons, looks up codes and places the order.
class OSG_DepositFormMediator : public OSG_OrderFormMediator, public ListDelegate {
public:
    int GetNumberOfCells() override { return int(couponsResponseVo.items.size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    // Called on registering and for each further page. An override must call this one, or
    // isDataLoading stays false and SetCoupons() drops the answer.
    virtual void RequestData();

private:
    OSG_DepositForm& Form() const { return *popup->form; }
    void OnScrolled();
    void SetCoupons(const MVK_BackendResponseVo& response);
    void LookUpCode(const QString& typed);
    void SetCouponByCode(const MVK_BackendResponseVo& response);
    void Pay(bool isPayingViaUPI);
    void Close();

    ViewOf<OSG_DepositFormView> popup{this};
    // The coupons of all pages so far, in the order the list shows them.
    MVK_CouponsResponseVo couponsResponseVo;
    bool isDataLoading = false;
};

} // namespace ostrel::account

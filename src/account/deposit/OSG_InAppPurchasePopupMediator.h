/*
 * Declares the link between the coin popup and the app, which is also the delegate that feeds the
 * popup's list with rows of bundles.
 */
#pragma once

#include "account/deposit/OSG_InAppPurchasePopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_InAppPurchasePopupMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<OSG_InAppPurchasePopupView> view{this};

    int GetNumberOfCells() override;
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

private:
    void SetConversionRate(const std::optional<MVK_BackendResponseVo>& response);
    void Pay(bool isPayingViaUPI);

    // Pieces of the country's comma-separated text, not yet trimmed. Empty until a first rate has
    // come.
    QStringList coinBundles;
};

} // namespace ostrel::account

/*
 * Connects the coin popup with the app's signals. It asks for the conversion rate on registering,
 * and the answer fills the bundles and gives the list its delegate. A tile's click goes to the
 * view, which opens its sheet, and a payment button on that sheet leads to Pay, which sends the
 * order.
 */
#include "account/deposit/OSG_InAppPurchasePopupMediator.h"

#include "account/deposit/OSG_InAppPurchaseCellView.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelConstants.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

namespace {

constexpr int BundlesPerRow = OSG_InAppPurchaseCellView::BundlesPerRow;
constexpr double RowHeight = 225;

} // namespace

void OSG_InAppPurchasePopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseButtonClicked, &OSG_InAppPurchasePopupMediator::ClosePanel);
    Listen(view->paymentButtons->OnPaymentButtonClicked, &OSG_InAppPurchasePopupMediator::Pay);
    Listen(appSignals->SetConversionRate, &OSG_InAppPurchasePopupMediator::SetConversionRate);
    // Dispatched after the listeners are set, so that an answer given at once is not missed.
    appSignals->GetConversionRate.Dispatch();
}

void OSG_InAppPurchasePopupMediator::SetConversionRate(const std::optional<MVK_BackendResponseVo>& response)
{
    if (!view->rateCover->SetConversionRate(response))
        return;
    // The bundles must be in place before the list gets its delegate, whose row count reads them.
    coinBundles = appModel->Country().value_or(MVK_Country()).coinBundles.split(u',', Qt::SkipEmptyParts);
    view->SetDelegate(this);
}

int OSG_InAppPurchasePopupMediator::GetNumberOfCells()
{
    // Rounds up: 7 bundles give (7 + 2) / 3 = 3 rows, and no bundles give 0.
    return (int(coinBundles.size()) + BundlesPerRow - 1) / BundlesPerRow;
}

double OSG_InAppPurchasePopupMediator::GetCellViewSize(int)
{
    return RowHeight;
}

ListCell* OSG_InAppPurchasePopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<OSG_InAppPurchaseCellView>();
    int index = dataIndex * BundlesPerRow;
    // Past the end value() gives an empty string, which hides the tile: with 7 bundles the third
    // row shows index 6 alone.
    for (OSG_InAppPurchaseView* bundle : row->inAppPurchaseViews)
        bundle->Initialize(coinBundles.value(index++).trimmed(), view->Rate(),
                           view->Guard(&OSG_InAppPurchasePopupView::Select));
    return row;
}

void OSG_InAppPurchasePopupMediator::Pay(bool isPayingViaUPI)
{
    view->CloseSheet();
    OpenPopup(MVK_PopupNames::DEPOSIT_STATUS_POPUP);
    appSignals->GetDepositOrder.Dispatch({view->Rate().GetConvertedValue(view->SelectedAmount), "", isPayingViaUPI});
}

} // namespace ostrel::account

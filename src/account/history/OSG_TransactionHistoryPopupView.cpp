/*
 * Prepares the transaction popup's tabs and fills its rows, each of which hands out its details
 * when clicked.
 */
#include "account/history/OSG_TransactionHistoryPopupView.h"

#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

void OSG_TransactionHistoryPopupView::OnStart()
{
    MVK_PagedListView::OnStart();
    if (!MVK_Constants::IS_PRO_VERSION)
        HideTab(int(MVK_TransactionHistoryType::Deposits));
    // Set last, when the tabs already have their final form.
    appModel->CanDeeplink = true;
}

void OSG_TransactionHistoryCellView::OnCreate()
{
    ListenToClick(viewButton->Clicked, [this] { ViewClickAction.Dispatch(details); });
}

void OSG_TransactionHistoryCellView::Initialize(const TransactionDetails& shown)
{
    // Stored for the click handler, which sends the details held at that moment.
    details = shown;
    dateAndTimeText->SetText(ToLocalDateTime(details.row.createdAt, "\n"));
    amountText->SetText(details.GetAmount());
}

} // namespace ostrel::account

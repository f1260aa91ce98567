/*
 * Gathers the pages of the referral history and serves them to the list. A request goes out as one
 * signal and its page comes back through another; the rows are then sorted by type, and the shown
 * tab picks its share.
 */
#include "account/referral/OSG_ReferralHistoryPopupMediator.h"

#include "core/requests/MVK_Dialogs.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_ReferralHistoryPopupMediator::Referrals::AddData(const Referrals& page)
{
    // The base keeps the rows of both tabs together and the hash keeps them by type.
    // DrawSurroundings reads the first and ShownRows the second, so both must grow with each page.
    MVK_ReferralHistoryResponseVo::AddData(page);
    for (const MVK_ReferralHistoryCellVo& row : page.history)
        byType[row.referralType].append(row);
}

void OSG_ReferralHistoryPopupMediator::OnRegister()
{
    Listen(appSignals->SetReferralHistory,
           [this](const MVK_BackendResponseVo& response) { TakePage(0, referrals, response); });
    Listen(appSignals->SetProfile, view.Get(), &OSG_ReferralHistoryPopupView::SetData);
    // Draws the totals already stored; the profile requested below redraws them through the
    // listener above.
    view->SetData();
    MVK_PagedListMediator::OnRegister();
    appSignals->GetProfile.Dispatch("");
}

QList<MVK_ReferralHistoryCellVo> OSG_ReferralHistoryPopupMediator::ShownRows() const
{
    // A type without rows gives an empty list, so the count is then 0.
    return referrals.byType.value(ReferralTypeOf(ReferralTab(ShownTab())));
}

int OSG_ReferralHistoryPopupMediator::GetNumberOfCells()
{
    return int(ShownRows().size());
}

ListCell* OSG_ReferralHistoryPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* cell = list.GetCellView<OSG_ReferralHistoryCellView>();
    // The index counts within the shown tab, not the whole history, and must be below
    // GetNumberOfCells.
    cell->Initialize(ShownRows().at(dataIndex));
    return cell;
}

void OSG_ReferralHistoryPopupMediator::RequestPage(int, const MVK_MetaVo& meta)
{
    MVK_ReferralHistoryRequestVo request;
    request.metaVo = meta;
    appSignals->GetReferralHistory.Dispatch(request);
}

void OSG_ReferralHistoryPopupMediator::DrawSurroundings()
{
    // An empty tab may yet be filled by a later page.
    view->NoData()->setVisible(referrals.isLoaded && referrals.history.isEmpty());
}

void OSG_ReferralHistoryCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ViewClickAction, [this] { OpenPanel(Notice("Common_005", "ReferAndEarn_012")); });
}

} // namespace ostrel::account

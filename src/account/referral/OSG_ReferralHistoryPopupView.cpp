/*
 * Draws the referral totals and the rows of the history, and leaves out the deposits tab where the
 * build is not the pro version.
 */
#include "account/referral/OSG_ReferralHistoryPopupView.h"

#include "account/leaderboard/OSG_LeaderboardCellView.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

QString ReferralTypeOf(ReferralTab tab)
{
    // These words are compared with `referralType` and used as keys to find the rows of a tab, so
    // they must match the data exactly.
    return tab == ReferralTab::Installs ? "install" : "deposit";
}

void OSG_ReferralHistoryPopupView::OnStart()
{
    MVK_PagedListView::OnStart();
    if (!MVK_Constants::IS_PRO_VERSION)
        HideTab(int(ReferralTab::Deposits));
}

void OSG_ReferralHistoryPopupView::SetData()
{
    totalUsersCountText->SetText(QString::number(appModel->Profile.referral.count));
    totalAmontEarnedText->SetText(ToCurrency(appModel->Profile.referral.earning));
}

void OSG_ReferralHistoryCellView::OnCreate()
{
    ListenToClick(viewButton->Clicked, ViewClickAction);
}

void OSG_ReferralHistoryCellView::Initialize(const MVK_ReferralHistoryCellVo& row)
{
    dateAndTimeText->SetText(ToLocalDateTime(row.createdAt, "\n"));
    ShowFlag(*countryImage, *appModel, row.dialingCode);
    // The label reads markup for the colour, so both values are escaped. Only the first word of
    // the system is shown: "Android 13" becomes "Android".
    userIdText->SetText(Format("{0}\n<color=yellow>{1}</color>", Markup::Escape(row.userName),
                               Markup::Escape(row.os.section(u' ', 0, 0))));
    const double amount = ToDouble(row.amount);
    // A zero or negative amount shows as dashes.
    amountText->SetText(amount > 0 ? ToCurrency(amount) : "-----");

    // A suspicious user is marked on install rows only. Both items are set either way, since a
    // reused cell still has the state of its last row.
    const bool isFlagged = row.isSuspiciousUser && row.referralType == ReferralTypeOf(ReferralTab::Installs);
    infoIcon->setVisible(isFlagged);
    viewButton->SetInteractable(isFlagged);
}

} // namespace ostrel::account

/*
 * Fills the header of the round history popup from the request that opened it, and gives the round
 * cells their time, player names and height. FitsRows and RoundRowHeight share one limit on
 * players, so they must change together.
 */
#include "games/common/history/RoundHistoryViews.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::games {

QString RoundHistoryPopupView::GetTableId() const
{
    const auto request = RequestAs<RoundHistoryPopupVo>();
    // An empty id stands for a popup without a request of this type.
    return request ? request->TableID : QString();
}

void RoundHistoryPopupView::OnStart()
{
    MVK_PagedListView::OnStart();
    SetGameData();
}

void RoundHistoryPopupView::SetGameData()
{
    const auto request = RequestAs<RoundHistoryPopupVo>();
    if (!request)
        return;
    tableIdText->SetText(request->Heading());
    dateAndTimeText->SetText(ToLocalDateTime(request->DateAndTime, "\n"));
    // Text that is not a number, an empty one included, is shown as an amount of 0.
    startAmountText->SetText(ToCurrency(request->StartAmount.toFloat()));
    endAmountText->SetText(ToCurrency(request->EndAmount.toFloat()));
}

bool RoundHistoryCellView::FitsRows(qsizetype players, const char* tag)
{
    if (players <= MaxPlayers)
        return true;
    MVK_Debug::LogWarning(QString("<%1/Initialize> Ignoring this as 'roundHistoryCellVo.userInfo.Count > 6'").arg(tag));
    return false;
}

QString RoundHistoryCellView::RoundTime(const QDateTime& createdAt)
{
    return ToLocalDateTime(createdAt, " ");
}

QString RoundHistoryPlayerName(const MVK_ILocalizationService& texts, const QString& username, bool isMe)
{
    return isMe ? texts.GetText(RoundHistoryYouKey) : username;
}

double RoundRowHeight(int players, double playerHeight, double headerHeight)
{
    if (players <= 0)
        return 0;
    // With rows of 40 and a header of 30, three players take 3 * 40 + 30 = 150. Above the limit
    // only the header's 30 remains, matching the rows that FitsRows turns down.
    return players <= RoundHistoryCellView::MaxPlayers ? players * playerHeight + headerHeight : headerHeight;
}

} // namespace ostrel::games

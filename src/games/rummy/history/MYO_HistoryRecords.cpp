/*
 * Maps Rummy's history records to their JSON keys and builds the table text that a history row and
 * the round popup's heading share.
 */
#include "games/rummy/history/MYO_HistoryRecords.h"

#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::rummy {

void MYO_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("startAmount", startAmount)("endAmount", endAmount)("createdAt", createdAt);
    f("tableType", tableType);
}

namespace {

QString TableText(const QString& tableId, const MYO_TableTypeVo& tableType)
{
    QString kind = tableType.variation;
    // A variation "Points" with a point value of "0.5" reads "Points (0.5)". Only a null point
    // value drops the brackets; an empty but non-null one keeps them.
    if (!tableType.pointValue.isNull())
        kind += " (" + tableType.pointValue + ")";
    // Both texts are escaped before they go in, so that the colour tag is the only markup and a
    // "<" in the data shows as itself.
    return Format("{0}\n<color=yellow>{1}</color>", Markup::Escape(tableId), Markup::Escape(kind));
}

} // namespace

QString MYO_GameHistoryCellVo::GetTableText() const
{
    return TableText(tableId, tableType);
}

MYO_RoundHistoryPopupVo::MYO_RoundHistoryPopupVo()
    : games::RoundHistoryPopupVo(MYO_PanelConstants::MYO_PopupNames::ROUND_HISTORY_POPUP)
{
}

QString MYO_RoundHistoryPopupVo::Heading() const
{
    return TableText(TableID, TableType);
}

void MYO_RoundHistoryPlayerInfoVo::Fields(JsonFields& f)
{
    f("userId", userId)("username", username)("outcome", outcome)("winLossAmount", winLossAmount);
    f("status", status)("score", score)("avatar", avatar)("handCards", handCards);
}

void MYO_RoundHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("roundId", roundId)("commissionAmount", commissionAmount);
    f("winner", winner)("wildCard", wildCard)("createdAt", createdAt)("roundStartedAt", roundStartedAt);
    f("updatedAt", updatedAt)("tableType", tableType)("userInfo", userInfo);
}

} // namespace ostrel::rummy

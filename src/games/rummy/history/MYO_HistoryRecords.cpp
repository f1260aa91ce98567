#include "games/rummy/history/MYO_HistoryRecords.h"

#include "platform/net/Address.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::rummy {

void MYO_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("startAmount", startAmount)("endAmount", endAmount)("createdAt", createdAt);
    f("tableType", tableType);
}

QString MYO_GameHistoryCellVo::GetTableText() const
{
    QString kind = tableType.variation;
    if (!tableType.pointValue.isNull())
        kind += " (" + tableType.pointValue + ")";
    return Format("{0}\n<color=yellow>{1}</color>", Markup::Escape(tableId), Markup::Escape(kind));
}

MYO_RoundHistoryPopupVo::MYO_RoundHistoryPopupVo()
    : MVK_PopupVo(MYO_PanelConstants::MYO_PopupNames::ROUND_HISTORY_POPUP, MVK_PanelConstants::POPUP_LAYER + 1)
    , DateAndTime(Clock::Get().UtcNow())
{
    RemoveSamePanels = true;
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

void MYO_RoundHistoryResponseVo::AddData(MYO_RoundHistoryResponseVo page)
{
    RemoveNullData(page.items);
    items += page.items;
    meta = page.meta;
    isLoaded = true;
}

void MYO_RoundHistoryResponseVo::RemoveNullData(QList<MYO_RoundHistoryCellVo>& rounds)
{
    for (MYO_RoundHistoryCellVo& round : rounds)
        round.userInfo.removeIf([](const std::optional<MYO_RoundHistoryPlayerInfoVo>& player) { return !player; });
}

QString RoundHistoryPath(const QString& tableId, const MVK_MetaVo& meta)
{
    return FormatAddress(MYO_BackendConstants::MYO_RequestEndpoints::ROUND_HISTORY, tableId, meta.skip, meta.limit);
}

} // namespace ostrel::rummy

/*
 * Maps the configuration records to their JSON keys and turns their amounts into numbers or
 * currency text. Amounts stay strings as sent and are parsed again at each use.
 */
#include "games/handcricket/config/HC_ConfigResponseVo.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"

namespace ostrel::handcricket {

bool HC_TableTypeVo::IsFreeTable() const
{
    return ToFloat(amount) == 0;
}

QString HC_TableTypeVo::GetJoinAmount() const
{
    return ToCurrency(ToFloat(amount));
}

QString HC_TableTypeVo::GetWinAmount() const
{
    return ToCurrency(ToFloat(winnings));
}

void HC_TableTypeVo::Fields(JsonFields& f)
{
    f("tableTypeId", tableTypeId)("amount", amount)("winnings", winnings)("wickets", wickets);
    f("userCount", userCount);
}

QList<MVK_Learning> HC_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    // The edition's tag is added to the caller's, so the default empty list still selects by
    // edition.
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void HC_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("messages", messages);
    f("learnings", learnings)("tables", tables)("features", features)("assets", assets);
}

void HC_TablesResponseVo::AddData(const QList<HC_TableTypeVo>& list)
{
    // Replaces the list rather than extending it. Fields leaves isLoaded out, so parsing alone
    // does not set it.
    tableTypes = list;
    isLoaded = true;
}

} // namespace ostrel::handcricket

/*
 * Sorts table types by their game type, describes them as text and adds up their players.
 * GetTableType makes the choice, and both the name and the user count go through it. Amounts and
 * counts stay texts in the records and are parsed only when a method needs them.
 */
#include "games/tresko/match/config/TRO_ConfigResponseVo.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

TRO_TableType TRO_TableTypeVo::GetTableType() const
{
    // An empty or unknown type counts as PvP. Any and Tournament never come out, so GetUsersCount
    // gives 0 for Tournament.
    return gameType == u"multiplayer" ? TRO_TableType::Multiplayer : TRO_TableType::PvP;
}

QString TRO_TableTypeVo::GetTableTypeName() const
{
    return GetTableType() == TRO_TableType::Multiplayer ? "Multiplayer" : "PvP";
}

QString TRO_TableTypeVo::GetTableInfo() const
{
    return "Table Type\t\t:\t" + GetTableTypeName() + "\nBet Amount\t\t:\t" + ToCurrency(ToFloat(initialBetAmount))
        + "\nJoin Amount\t:\t" + ToCurrency(ToFloat(minJoinAmount)) + "\nPot Limit\t\t:\t"
        + ToCurrency(ToFloat(potLimit));
}

void TRO_TableTypeVo::Fields(JsonFields& f)
{
    f("tableTypeId", tableTypeId)("initialBetAmount", initialBetAmount)("minJoinAmount", minJoinAmount);
    f("potLimit", potLimit)("gameType", gameType)("userCount", userCount);
}

QList<MVK_Learning> TRO_ConfigResponseVo::GetLearningByTags(QStringList tags) const
{
    // The list came by value, so appending the edition's tag leaves the caller's list as it was.
    return Tags::Select(learnings, tags << Tags::Edition());
}

void TRO_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("messages", messages);
    f("learnings", learnings)("tables", tables)("assets", assets);
}

void TRO_TablesResponseVo::AddData(const QList<TRO_TableTypeVo>& shown)
{
    tables = shown;
    // Set even for an empty list, which tells a lobby without tables from one not filled yet.
    isLoaded = true;
}

int TRO_TablesResponseVo::GetUsersCount(TRO_TableType tableType) const
{
    int count = 0;
    for (const TRO_TableTypeVo& table : tables) {
        if (tableType != TRO_TableType::Any && table.GetTableType() != tableType)
            continue;
        // Counts of "12", "x" and "3" give 15, as a text that is no whole number adds 0.
        count += ParseInt(table.userCount).value_or(0);
    }
    return count;
}

} // namespace ostrel::tresko

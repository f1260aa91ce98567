/*
 * Turns the table entries of the configuration into the texts that the lobby shows: fee, prizes
 * and number of players. Amounts stay strings in the members and are parsed at each use. Whether
 * the fee is zero decides which prize entry is read and whether a range of prizes is shown. The
 * Fields methods tie each member to its JSON key.
 */
#include "games/snakesandladders/config/SNL_ConfigResponseVo.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"

namespace ostrel::snakesandladders {

namespace {

constexpr int FewestPlayers = 2;

} // namespace

bool SNL_TableTypeVo::IsFreeTable() const
{
    return ToFloat(amount) == 0;
}

QString SNL_TableTypeVo::GetWinAmount(int maxPlayers) const
{
    // At a paid table 2 players read entry 0 and 4 players entry 2, while a free table reads entry
    // 0 whatever the count. A count of 0 gives -2, which the range check below catches.
    const qsizetype index = IsFreeTable() ? 0 : qsizetype(maxPlayers) - FewestPlayers;
    if (index < 0 || index >= winnings.size()) {
        MVK_Debug::LogErrorFormat("<SNL_TableTypeVo/GetWinAmount> No prize for {0} players at '{1}'", maxPlayers,
                                  tableTypeId);
        return {};
    }
    return ToCurrency(ToFloat(winnings[index]));
}

QString SNL_TableTypeVo::GetJoinAmount() const
{
    return ToCurrency(ToFloat(amount));
}

QString SNL_TableTypeVo::GetTotalWinAmount() const
{
    if (!HasPrizeRange())
        return GetWinAmount(FewestPlayers);
    return GetWinAmount(FewestPlayers) + " - " + GetWinAmount(maxPlayer);
}

bool SNL_TableTypeVo::HasPrizeRange() const
{
    return !IsFreeTable() && maxPlayer != FewestPlayers;
}

QString SNL_TableTypeVo::NumberOfPlayersText() const
{
    return maxPlayer == FewestPlayers ? "2" : "2 - " + QString::number(maxPlayer);
}

void SNL_TableTypeVo::Fields(JsonFields& f)
{
    f("tableTypeId", tableTypeId)("amount", amount)("maxPlayer", maxPlayer)("winnings", winnings);
    f("userCount", userCount);
}

QList<MVK_Learning> SNL_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void SNL_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("messages", messages);
    f("learnings", learnings)("tables", tables)("board", board)("features", features)("assets", assets);
}

void SNL_TablesResponseVo::AddData(const QList<SNL_TableTypeVo>& list)
{
    // Replaces the former list. An empty list also sets isLoaded, which tells an empty answer from
    // none yet.
    tableTypes = list;
    isLoaded = true;
}

} // namespace ostrel::snakesandladders

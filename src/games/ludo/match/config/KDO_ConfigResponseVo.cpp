/*
 * Maps Ludo's configuration to and from JSON fields, then prepares and searches its tables.
 * Initialize must run after the fields have been read, since it derives each table's range of
 * prizes from them and drops the tables that have none. The lookups work on the tables that remain
 * and hand out copies.
 */
#include "games/ludo/match/config/KDO_ConfigResponseVo.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"

namespace ostrel::ludo {

namespace {

// The first entry of `winnings` belongs to this number of players.
constexpr int FewestPlayers = 2;

} // namespace

void KDO_Features::Fields(JsonFields& f)
{
    f("isAmountSelectionEnabled", isAmountSelectionEnabled)("isAllModeEnabled", isAllModeEnabled);
    f("isQuickModeEnabled", isQuickModeEnabled)("isClassicModeEnabled", isClassicModeEnabled);
    f("isFuriousModeEnabled", isFuriousModeEnabled)("isTournamentModeEnabled", isTournamentModeEnabled);
    f("playAgainTimer", playAgainTimer);
}

bool KDO_TableTypeVo::Initialize()
{
    // Index of a full table's prize: four players give 4 - 2 = 2, the third entry. A free table
    // uses the first entry whatever its size. With a fee, one player gives -1 and is refused, as
    // are four players with only two prizes.
    const qsizetype fullTable = IsFreeTable() ? 0 : qsizetype(maxPlayer) - FewestPlayers;
    if (fullTable < 0 || fullTable >= winnings.size())
        return false;
    // At index 0 there is a single prize, so no lower one is set.
    minWinAmount = fullTable > 0 ? ToFloat(winnings.first()) : 0;
    maxWinAmount = ToFloat(winnings[fullTable]);
    return true;
}

bool KDO_TableTypeVo::IsFreeTable() const
{
    return ToFloat(amount) <= 0;
}

void KDO_TableTypeVo::Fields(JsonFields& f)
{
    f("tableTypeId", tableTypeId)("tableType", tableType)("amount", amount);
    f("maxPlayer", maxPlayer)("winnings", winnings)("userCount", userCount);
}

void KDO_ConfigResponseVo::Initialize()
{
    onlineUsersCount.Initialize();
    // The exchange empties the member and loops over the old list, so appending to the member is
    // sound and the tables keep their order.
    for (KDO_TableTypeVo& table : std::exchange(ludoTables, {})) {
        if (table.Initialize())
            ludoTables.append(table);
        else
            MVK_Debug::LogErrorFormat("<KDO_ConfigResponseVo/Initialize> No prize for '{0}'", table.tableTypeId);
    }
}

QList<KDO_TableTypeVo> KDO_ConfigResponseVo::GetTablesByTableType(KDO_TableType type) const
{
    QList<KDO_TableTypeVo> tables = ludoTables;
    // Filters the local copy, so `ludoTables` stays whole; All skips the filter.
    if (type != KDO_TableType::All)
        tables.removeIf([&](const KDO_TableTypeVo& table) { return !Tags::Match(table.tableType, {NameOf(type)}); });
    return tables;
}

std::optional<KDO_TableTypeVo> KDO_ConfigResponseVo::GetTableById(const QString& tableTypeId) const
{
    const auto found = std::ranges::find(ludoTables, tableTypeId, &KDO_TableTypeVo::tableTypeId);
    // Should an id occur twice, the first table wins.
    return found == ludoTables.end() ? std::nullopt : std::optional(*found);
}

QList<MVK_Learning> KDO_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    // The edition's tag is added to every search, so an empty `tags` still filters by edition.
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void KDO_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("messages", messages);
    f("learnings", learnings)("ludoTables", ludoTables)("features", features)("assets", assets);
}

void KDO_TablesResponseVo::AddData(const QList<KDO_TableTypeVo>& shown)
{
    tables = shown;
    // Tells a tab that was filled with no tables from one that has not been filled yet.
    isLoaded = true;
}

} // namespace ostrel::ludo

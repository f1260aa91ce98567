/*
 * Matches the searches reported by the server with the configured tables and puts them in the
 * order in which they are offered. Entries without a matching table are left out, so every row has
 * a table to join.
 */
#include "games/ludo/search/KDO_SearchRules.h"

#include "core/logging/MVK_Debug.h"

namespace ostrel::ludo {
namespace {

/// An entry carries no table id, only a mode and a fee.
std::optional<KDO_TableTypeVo> TableOf(const KDO_OngoingGamesDetails& entry, const QList<KDO_TableTypeVo>& tables)
{
    using enum KDO_GameMode;
    if (!QStringList{NameOf(classic), NameOf(quick), NameOf(furious4)}.contains(entry.type)) {
        MVK_Debug::LogError(entry.type + " is not a game mode");
        return std::nullopt;
    }
    // Fees are compared as numbers, so "10" and "10.0" match. A fee that cannot be read matches no
    // table.
    const std::optional<double> fee = ParseDouble(entry.joinFee);
    const int usualPlayers = entry.type == NameOf(furious4) ? 4 : 2;
    std::optional<KDO_TableTypeVo> found;
    for (const KDO_TableTypeVo& table : tables) {
        if (!fee || ParseDouble(table.amount) != fee || table.tableType.compare(entry.type, Qt::CaseInsensitive) != 0)
            continue;
        // A table of the usual size wins at once; otherwise the first match is returned. For a
        // quick entry, a four-player table listed before a two-player one of the same fee is
        // passed over.
        if (table.maxPlayer == usualPlayers)
            return table;
        if (!found)
            found = table;
    }
    return found;
}

} // namespace

QString MinutesAndSeconds(double seconds)
{
    // Drops the fraction: 65.9 seconds give "01:05", and 0.9 gives "00:00".
    const auto whole = qint64(std::max(0.0, seconds));
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

QList<KDO_OngoingSearch> OfferedSearches(const QList<KDO_OngoingGamesDetails>& entries,
                                         const QList<KDO_TableTypeVo>& tables, float currentFee)
{
    QList<KDO_OngoingSearch> same, dearer, cheaper;
    for (const KDO_OngoingGamesDetails& entry : entries) {
        if (const auto table = TableOf(entry, tables)) {
            const float fee = entry.EntryAmount();
            (fee > currentFee ? dearer : fee < currentFee ? cheaper : same).append({entry, *table});
        }
    }
    // At a fee of 50, entries of 100, 20 and 10 come out as 20, 100, 10. A single entry leads
    // anyway, so it needs no move.
    if (same.isEmpty() && dearer.size() + cheaper.size() >= 2) {
        if (!cheaper.isEmpty())
            same.append(cheaper.takeFirst());
        // With dearer entries alone nothing has been moved, and value(0) then yields a default
        // record where an index would fail.
        MVK_Debug::LogFormat("current table {0}doesn't exist hence adding top item ==>{1}", currentFee,
                             same.value(0).entry.joinFee);
    }
    return same + dearer + cheaper;
}

} // namespace ostrel::ludo

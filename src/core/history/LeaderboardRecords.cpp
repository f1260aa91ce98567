/*
 * Names the leaderboard periods, maps the records to their JSON keys and joins pages into one
 * board.
 */
#include "core/history/LeaderboardRecords.h"

namespace ostrel {

QString WireName(MVK_LeaderboardType type)
{
    // Indexed by the enum's value: Weekly is 1 and gives "week".
    static const QStringList periods{"day", "week", "month"};
    return periods.value(static_cast<int>(type));
}

void MVK_LeaderboardCellVo::Fields(JsonFields& f)
{
    f("avatar", avatar)("rank", rank)("playedGames", playedGames)("username", username)("winAmount", winAmount);
    f("dialingCode", dialingCode);
}

void MVK_LeaderboardResponseVo::AddData(const MVK_LeaderboardResponseVo& page)
{
    AddPage(history, page.history, page.meta);
    // Rows accumulate, but the player's own row is replaced by the latest page's, even when that
    // page has none.
    myPlayer = page.myPlayer;
}

void MVK_LeaderboardResponseVo::Fields(JsonFields& f)
{
    f("myPlayer", myPlayer)("history", history)("meta", meta);
}

} // namespace ostrel

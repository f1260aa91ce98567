/*
 * Maps leaderboard rows and pages to their JSON keys, and derives what a row shows: the name from
 * the username, the picture from the avatar number.
 */
#include "games/megatournament/leaderboard/MT_LeaderboardRecords.h"

#include "core/profile/Avatars.h"
#include "core/profile/DisplayName.h"

namespace ostrel::megatournament {

QString MT_TournamentLeaderboardVo::GetName() const
{
    return DisplayName(username);
}

QUrl MT_TournamentLeaderboardVo::GetAvatarSprite() const
{
    return Avatars::Sprite(avatar);
}

void MT_TournamentLeaderboardVo::Fields(JsonFields& f)
{
    f("username", username)("score", score)("rank", rank)("avatar", avatar)("entryNo", entryNo);
    f("winAmount", winAmount)("totalPlayed", totalPlayed)("state", state);
}

void MT_TournamentLeaderboardResponseVo::Fields(JsonFields& f)
{
    // Since meta is optional, AddToLeaderboard can tell a page without it and refuse it.
    f("items", items)("meta", meta)("myPlayer", myPlayer)("status", status)("totalWinnings", totalWinnings);
}

} // namespace ostrel::megatournament

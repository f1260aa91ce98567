/*
 * Gives the tournament records their behaviour: mapping fields to JSON names, telling whether a
 * tournament is over, and merging a pushed change into a list item.
 */
#include "games/ludo/tournament/model/KDO_TournamentRecords.h"

#include "core/profile/DisplayName.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

bool TournamentItem::HasEnded() const
{
    const auto end = ParseIsoTime(endAt);
    // An unreadable end makes this false before the comparison. The end itself still counts as
    // running, as only a later time is past it.
    return end && Clock::Get().UtcNow() > *end;
}

bool TournamentItem::Apply(const KDO_TournamentDetailUpdatedVo& change)
{
    // The id is checked before anything is written, so a change can be offered to each item of a
    // list and the result tells which one took it.
    if (change.tournamentId != id)
        return false;
    noJoinedPlayers = change.joinedPlayer;
    totalRounds = change.totalRounds;
    return true;
}

void TournamentItem::Fields(JsonFields& f)
{
    // The quoted names are the keys in the backend's JSON; renaming a member is harmless, renaming
    // a key loses the value.
    f("name", name)("alias", alias)("noPlayersPerGame", noPlayersPerGame)("joinFee", joinFee)("status", status);
    f("startAt", startAt)("createdAt", createdAt)("endAt", endAt)("registerTill", registerTill);
    f("maxNoPlayers", maxNoPlayers)("minNoPlayers", minNoPlayers)("noJoinedPlayers", noJoinedPlayers);
    f("isRepeatable", isRepeatable)("winningPrizes", winningPrizes)("isActive", isActive)("isDeleted", isDeleted);
    f("currentRoundNo", currentRoundNo)("totalRounds", totalRounds)("winnerCount", winnerCount);
    f("totalAmount", totalAmount)("id", id)("dynamicLink", dynamicLink)("shareLink", shareLink);
    f("remainingUsers", remainingUsers);
}

void KDO_TournamentDetailUpdatedVo::Fields(JsonFields& f)
{
    f("tournamentId", tournamentId)("joinedPlayer", joinedPlayer);
    f("winningAmount", winningAmount)("totalRounds", totalRounds);
}

QString KDO_TournamentLeaderboardVo::GetName() const
{
    return DisplayName(userName);
}

void KDO_TournamentLeaderboardVo::Fields(JsonFields& f)
{
    f("userId", userId)("userName", userName)("score", score)("rank", rank)("winAmount", winAmount);
}

} // namespace ostrel::ludo

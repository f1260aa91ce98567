/*
 * Maps the tournament records to their JSON keys. The round is bound as a member of the tournament
 * data, so its fields form a nested object there.
 */
#include "games/ludo/match/protocol/KDO_TournamentEventRecords.h"

namespace ostrel::ludo {

void RoundInfo::Fields(JsonFields& f)
{
    f("startAt", startAt)("endAt", endAt)("roundNo", roundNo);
    // While totalRounds is 0, IsLast answers false whatever roundNo is.
    f("totalRounds", totalRounds)("remainingUsers", remainingUsers);
}

void KDO_TournamentDataVo::Fields(JsonFields& f)
{
    f("tournamentId", tournamentId)("tournamentName", tournamentName)("winnerCount", winnerCount);
    f("maxNoPlayers", maxNoPlayers)("noJoinedPlayers", noJoinedPlayers)("winningPrizes", winningPrizes);
    f("totalAmount", totalAmount)("roundInfo", roundInfo)("noPlayersPerGame", noPlayersPerGame)("joinFee", joinFee);
}

void KDO_TournamentFinishedVo::Fields(JsonFields& f)
{
    f("finished", finished)("tournamentId", tournamentId)("tournamentName", tournamentName);
    f("rank", rank)("prize", prize)("noPlayersPerGame", noPlayersPerGame);
}

} // namespace ostrel::ludo

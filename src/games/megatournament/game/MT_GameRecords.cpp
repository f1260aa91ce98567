/*
 * Ties the members of the larger connection records to their JSON keys, one Fields list per
 * record. A key must match the server's spelling, and a member left out of its list does not
 * travel. The start cell lookup at the end defers to the shared board rules.
 */
#include "games/megatournament/game/MT_GameRecords.h"

#include "games/common/board/rules/BoardRules.h"

namespace ostrel::megatournament {

// This override replaces the base's list without calling it, so the inherited tableId has to be
// named here, as in the other table records.
void MT_TableVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("playerIds", playerIds)("pawnPositions", pawnPositions)("myPlayerId", myPlayerId);
    f("joinFee", joinFee)("totalMoves", totalMoves)("lives", lives)("homeBonus", homeBonus);
}

void MT_NextResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("action", action)("canMovePawns", canMovePawns)("timeout", timeout)("lives", lives);
    f("remainingMoves", remainingMoves)("isNewTurn", isNewTurn);
}

// Total() is computed and has no key: a score of 120 with a totalBonus of 30 gives 150.
void MT_MovePawnResVo::Fields(JsonFields& f)
{
    f("movedPawns", movedPawns)("score", score)("bonus", bonus)("totalBonus", totalBonus)("turnScore", turnScore);
    f("tableId", tableId)("gotExtraMove", gotExtraMove);
}

void MT_MegaBonusResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("bonus", bonus)("remainingMoves", remainingMoves);
    f("maxScorePerRemainingMove", maxScorePerRemainingMove);
}

void MT_GameCompletedResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("score", score)("highestScore", highestScore)("entriesLeft", entriesLeft)("rank", rank);
}

void MT_TournamentGameReconnectResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("forceReconnect", forceReconnect)("status", status)("action", action);
    f("timeout", timeout)("dices", dices)("canMovePawns", canMovePawns)("score", score)("tableInfo", tableInfo);
    f("tournamentData", tournamentData)("gameResult", gameResult);
}

void MT_TournamentTerminatedResVo::Fields(JsonFields& f)
{
    f("tournamentId", tournamentId)("tournamentName", tournamentName)("reason", reason);
}

QString MT_OfflineModeVo::StartCellOf(const QString& playerId)
{
    return games::BoardRules::StartCell(playerId);
}

} // namespace ostrel::megatournament

/*
 * Binds the members of the reconnection records to their JSON keys. An ordinary match's state lies
 * flat beside the table's fields, while a tournament's is nested under gameTableData.
 */
#include "games/ludo/match/protocol/KDO_ReconnectRecords.h"

namespace ostrel::ludo {

void KDO_GameTableDataVo::Fields(JsonFields& f)
{
    f("action", action)("timeout", timeout)("currentTurn", currentTurn)("currency", currency);
    f("lastDiceValues", lastDiceValues)("pawnPositions", pawnPositions)("canMovePawns", canMovePawns);
}

void KDO_GameReconnectResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("forceReconnect", forceReconnect)("status", status);
    f("tableTypeId", tableTypeId)("tableId", tableId)("gameType", gameType)("winner", winner);
    f("winningAmount", winningAmount)("joinFee", joinFee)("roomSize", roomSize)("table", table)("usernames", usernames);
    // Adds the inherited turn, dice and pawn fields to the same object. The qualified name
    // matters, since a plain Fields(f) would call this override again without end.
    KDO_GameTableDataVo::Fields(f);
}

void KDO_TournamentGameReconnectResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("forceReconnect", forceReconnect)("status", status)("table", table);
    f("gameTableData", gameTableData)("tournamentData", tournamentData)("roundFinished", roundFinished);
}

} // namespace ostrel::ludo

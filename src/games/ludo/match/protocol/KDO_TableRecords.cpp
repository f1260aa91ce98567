/*
 * Maps the table, player and result records to their JSON keys, and settles which list of winners
 * a result gives.
 */
#include "games/ludo/match/protocol/KDO_TableRecords.h"

#include "core/profile/DisplayName.h"

namespace ostrel::ludo {

void KDO_BoardPlayerVo::Fields(JsonFields& f)
{
    f("playerId", playerId)("userId", userId)("playerInfo", playerInfo)("lives", lives)("stats", stats);
}

void KDO_TableVo::Fields(JsonFields& f)
{
    // This override replaces the base's, so the inherited tableId has to be listed here as well.
    f("tableId", tableId)("type", type)("players", players)("myPlayerId", myPlayerId);
    f("winningAmount", winningAmount)("joinFee", joinFee)("endAt", endAt);
}

QString Players::GetName() const
{
    return DisplayName(name);
}

void Players::Fields(JsonFields& f)
{
    f("playerId", playerId)("name", name)("avatar", avatar);
    f("totalScore", totalScore)("winAmount", winAmount)("isWinner", isWinner);
}

QStringList KDO_GameCompletedResVo::GetWinners() const
{
    // The list takes precedence when both are set. With winners empty and winner "PL2" the result
    // is ["PL2"]; with both empty it is an empty list.
    return winners.isEmpty() && !winner.isEmpty() ? QStringList{winner} : winners;
}

void KDO_GameCompletedResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("winner", winner)("winningAmount", winningAmount)("winners", winners)("players", players);
}

} // namespace ostrel::ludo

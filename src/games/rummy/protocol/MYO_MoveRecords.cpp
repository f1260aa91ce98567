/*
 * Ties the members of the larger event payloads to their JSON keys, and finds one player in a
 * round's result. Each Fields override replaces the one it inherits and does not call it, so
 * tableId is named again in each record derived from MYO_TableEventVo; left out, it would no
 * longer be mapped.
 */
#include "games/rummy/protocol/MYO_MoveRecords.h"

namespace ostrel::rummy {

void MYO_DealcardResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("cardsGroups", cardsGroups)("wildCard", wildCard);
    f("openDeckCards", openDeckCards)("timeout", timeout);
}

void MYO_PlayerTurnResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("playerId", playerId)("gameStatus", gameStatus)("openDeckCard", openDeckCard);
    f("closeDeckCard", closeDeckCard)("dropPoints", dropPoints)("myPlayerId", myPlayerId)("timeout", timeout);
    f("servertime", servertime);
}

void MYO_DrawcardResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("playerId", playerId)("myPlayerId", myPlayerId)("gameStatus", gameStatus);
    f("card", card)("drawFrom", drawFrom);
}

void MYO_DeclareResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("playerId", playerId)("myPlayerId", myPlayerId)("gameStatus", gameStatus);
    f("valid", valid)("card", card)("timeout", timeout);
}

const MYO_PlayerVo* MYO_GameResultResponseVo::GetPlayer(const QString& playerId) const
{
    const auto found = std::ranges::find(players, playerId, &MYO_PlayerVo::playerId);
    // The pointer leads into `players`, so it holds only while this result lives and its list is
    // unchanged. An unknown id gives null.
    return found == players.end() ? nullptr : &*found;
}

void MYO_GameResultResponseVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("players", players)("myPlayerId", myPlayerId);
    f("timeout", timeout);
}

void MYO_ReconnectionResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("gameStatus", gameStatus)("table", table)("closeDeckCard", closeDeckCard);
    f("declareCard", declareCard)("tableType", tableType)("matchingTime", matchingTime);
}

} // namespace ostrel::rummy

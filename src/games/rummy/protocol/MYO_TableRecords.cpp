/*
 * Implements the table and player records: the mapping to JSON, the seat list and the reading of a
 * player's status. Players are matched by playerId, and OnJoinedNewPlayer keeps a second entry
 * with the same id out. The lookups return pointers into the seat list, which adding or removing a
 * player can invalidate.
 */
#include "games/rummy/protocol/MYO_TableRecords.h"

#include "core/logging/MVK_Debug.h"
#include "games/rummy/protocol/MYO_GameplayConstants.h"

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

CardsGroupVo::CardsGroupVo(const MYO_GroupCardVo& group, bool withState)
    : cards(group.GetCardList())
    , valid(group.valid)
{
    // Without the state, groupState stays empty and goes out as null, the form that "finishReq"
    // uses.
    if (withState)
        groupState = MYO_GameExtensions::ToCustomString(group.groupState);
}

bool MYO_PlayerVo::Active() const
{
    return status == MYO_PlayerState::ACTIVE;
}

bool MYO_PlayerVo::Drop() const
{
    // Someone who left counts as dropped too, so his hand is out of the round either way.
    return status == MYO_PlayerState::DROP || status == MYO_PlayerState::LEAVE;
}

QString MYO_PlayerVo::PlayerState() const
{
    if (status == MYO_PlayerState::WAIT)
        return "Waiting";
    // "leave" gets the empty key just as "active" does, although Drop() is true for it.
    return status == MYO_PlayerState::DROP ? "Dropped" : "";
}

void MYO_PlayerVo::Fields(JsonFields& f)
{
    f("playerId", playerId)("userId", userId)("playerInfo", playerInfo)("cardGroups", cardGroups);
    f("status", status)("declare", declare)("score", score)("winner", winner)("amount", amount);
}

bool MYO_TableVo::OnJoinedNewPlayer(const MYO_PlayerVo& player)
{
    // A repeated join leaves the seated entry as it is; the new record's data is not merged into
    // it.
    if (std::ranges::count(players, player.playerId, &MYO_PlayerVo::playerId) > 0) {
        MVK_Debug::Log("<GamePlayModel/OnJoinedNewPlayer> Adding new player already exist in the CurrentTable");
        return false;
    }
    players.append(player);
    return true;
}

bool MYO_TableVo::OnLeftPlayer(const MYO_PlayerVo& player)
{
    const auto found = std::ranges::find(players, player.playerId, &MYO_PlayerVo::playerId);
    if (found == players.end()) {
        MVK_Debug::LogError("<GamePlayModel/OnLeftPlayer> Remove player from Current table is not exist");
        return false;
    }
    players.erase(found);
    return true;
}

void MYO_TableVo::SetMyPlayer()
{
    const auto found = std::ranges::find(players, myPlayerId, &MYO_PlayerVo::playerId);
    // This is a copy, so later changes to the entry in `players` do not reach it until SetMyPlayer
    // runs again. When the id is not seated, the previous copy stays.
    if (found != players.end())
        myPlayer = *found;
}

const MYO_PlayerVo* MYO_TableVo::GetPlayer(const QString& playerId) const
{
    const auto found = std::ranges::find(players, playerId, &MYO_PlayerVo::playerId);
    if (found != players.end())
        return &*found;
    MVK_Debug::LogFormat("<MYO_TableVo/GetPlayer>playerId : {0} is not found in current table", playerId);
    return nullptr;
}

MYO_PlayerVo* MYO_TableVo::GetPlayer(const QString& playerId)
{
    // std::as_const picks the const overload; without it this method would call itself forever.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<MYO_PlayerVo*>(std::as_const(*this).GetPlayer(playerId));
}

std::optional<MYO_CardVo> MYO_TableVo::GetLatestDrawCard() const
{
    if (openDeckCards.isEmpty()) {
        MVK_Debug::LogError("<MYO_TableModel/GetLatestDrawCard> Draw card list length is less than 0");
        return std::nullopt;
    }
    // The pile is listed bottom first, so its last text is the top card.
    return MYO_GameExtensions::ToCardVo(openDeckCards.last());
}

void MYO_TableVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("dealerId", dealerId)("myPlayerId", myPlayerId)("currency", currency);
    f("currentTurn", currentTurn)("gameStatus", gameStatus)("timeout", timeout)("serverTime", serverTime);
    f("isReconnected", isReconnected)("roundId", roundId)("wildCard", wildCard)("openDeckCards", openDeckCards);
    f("tableType", tableType)("players", players)("dropPoints", dropPoints);
}

} // namespace ostrel::rummy

/*
 * Maps the socket records to and from their JSON keys and derives from them what the game needs.
 * An action text becomes an enum value, a game's end becomes result rows and the local player's
 * outcome, and a reconnection becomes a plan of the parts to replay. The derived values are
 * computed from the records at each call, and nothing is cached.
 */
#include "games/snakesandladders/protocol/SNL_Records.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/profile/Avatars.h"
#include "games/snakesandladders/protocol/SNL_SocketConstants.h"

namespace ostrel::snakesandladders {

namespace {

constexpr int LongestName = 12;

} // namespace

void SNL_JoinTableResVo::Fields(JsonFields& f)
{
    f("myPlayerId", myPlayerId)("matchingTimeout", matchingTimeout)("gameStatus", gameStatus);
    f("isReconnected", isReconnected)("players", players);
}

void SNL_StartGameResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("winAmount", winAmount)("myPlayerId", myPlayerId);
    f("startGameTimeOut", startGameTimeOut)("gameDurationTimeout", gameDurationTimeout);
}

// The match is exact and case-sensitive. An empty or unknown action gives none, so callers must
// handle that value.
TurnActions SNL_NextTurnResVo::GetCurrentAction() const
{
    if (action == u"pawnKill")
        return TurnActions::pawnKill;
    if (action == u"movePawn")
        return TurnActions::movePawn;
    if (action == u"rollDice")
        return TurnActions::rollDice;
    return TurnActions::none;
}

void SNL_NextTurnResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("playerId", playerId)("action", action)("turnTimeout", turnTimeout);
    f("killPawnId", killPawnId)("scores", scores)("canMovePawns", canMovePawns);
}

void SNL_MovePawnResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("playerId", playerId)("pawnId", pawnId)("position", position)("dice", dice);
    f("score", score);
}

QString Players::GetName() const
{
    return name.startsWith(u"User") ? name : GetSubstring(name, LongestName);
}

QUrl Players::GetAvatarSprite() const
{
    // A player without an avatar gets the sprite of number 0.
    return Avatars::Sprite(avatar.value_or(0));
}

void Players::Fields(JsonFields& f)
{
    f("playerId", playerId)("name", name)("avatar", avatar)("totalScore", totalScore)("winAmount", winAmount);
    f("isWinner", isWinner);
}

void SNL_LeaveWaitingTableResponseVo::Fields(JsonFields& f)
{
    f("status", status)("leftPlayerId", leftPlayerId)("oldMyPlayerId", oldMyPlayerId);
    f("newMyPlayerId", newMyPlayerId)("players", players);
}

void PlayersData::Fields(JsonFields& f)
{
    f("playerId", playerId)("score", score)("lives", lives)("dice", dice)("pawnPos", pawnPos);
}

QString SNL_ReconnectGameResVo::MyPlayerId() const
{
    // The start's id wins when both parts carry one. A start with an empty id falls through to the
    // join, and with neither part the result is empty.
    if (startGameRes && !startGameRes->myPlayerId.isEmpty())
        return startGameRes->myPlayerId;
    return joinTableRes ? joinTableRes->myPlayerId : QString();
}

void SNL_ReconnectGameResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("status", status)("tableType", tableType)("joinTableRes", joinTableRes);
    f("startGameRes", startGameRes)("setOngoingBoard", setOngoingBoard)("nextTurnRes", nextTurnRes);
    f("gameEndedResVo", gameEndedResVo);
}

QList<games::ResultPlayerData::Standing> StandingsOf(const SNL_GameEndedResVo& result)
{
    QList<games::ResultPlayerData::Standing> standings;
    // Keeps the order of the players, since the rows carry no rank of their own.
    for (const Players& player : result.players)
        standings.append(
            {player.GetName(), player.GetAvatarSprite(), player.totalScore, player.winAmount, player.isWinner});
    return standings;
}

std::optional<bool> OwnResultOf(const SNL_GameEndedResVo& result, const QString& myPlayerId)
{
    const auto mine = std::ranges::find(result.players, myPlayerId, &Players::playerId);
    // An unknown own id counts as not listed, even if some row has an empty id too. The end check
    // must come before mine is dereferenced.
    if (myPlayerId.isEmpty() || mine == result.players.end())
        return std::nullopt;
    return mine->isWinner;
}

SNL_ReplayPlan ReplayPlanOf(const SNL_ReconnectGameResVo& answer)
{
    using namespace SNL_GameplayConstants::SNL_GameStatus;
    // An ongoing game has also started, so its start is replayed before the board and the turn can
    // be.
    const bool isStarted = answer.status == START_GAME || answer.status == ONGOING;
    const bool isOngoing = answer.status == ONGOING;
    // The values fill SNL_ReplayPlan by position: join, start, board, turn, end. A part is planned
    // only if the answer carries it, and join does not depend on the status. An "ongoing" answer
    // with a join, a start and a turn but no board gives true, true, false, true, false.
    return {
        answer.joinTableRes.has_value(),
        isStarted && answer.startGameRes,
        isOngoing && answer.setOngoingBoard,
        isOngoing && answer.nextTurnRes,
        answer.status == GAME_END && answer.gameEndedResVo,
    };
}

} // namespace ostrel::snakesandladders

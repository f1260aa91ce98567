/*
 * Ties each socket record of a Hand Cricket match to its JSON keys and answers the questions that
 * the game asks of a record once it is filled. The `Fields` methods chain key and member pairs on
 * one `JsonFields` object. The lookups find a player's entry by id, and the result helpers turn
 * the final player list into rows for the result popup and into the local player's own outcome.
 */
#include "games/handcricket/protocol/HC_Records.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/profile/Avatars.h"

namespace ostrel::handcricket {

namespace {

constexpr int LongestName = 12;

} // namespace

// The match is exact and case-sensitive: an empty role or "Batsman" counts as a bowler. A caller
// that must notice a missing role has to test the string itself.
HC_PlayerRole RoleOf(const QString& role)
{
    return role == u"batsman" ? HC_PlayerRole::Batsman : HC_PlayerRole::Bowler;
}

void HC_LeaveWaitingTableResponseVo::Fields(JsonFields& f)
{
    f("status", status)("leftPlayerId", leftPlayerId)("oldMyPlayerId", oldMyPlayerId);
    f("newMyPlayerId", newMyPlayerId)("players", players);
}

// The pointer leads into `players`, so it holds only while this record lives and its list is
// unchanged. Of two entries with one id, the first is taken.
const PlayerRoles* HC_InningStartResVo::PlayerOf(const QString& playerId) const
{
    const auto found = std::ranges::find(players, playerId, &PlayerRoles::playerId);
    return found == players.end() ? nullptr : &*found;
}

void HC_InningStartResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("innings", innings)("winAmount", winAmount)("targetScore", targetScore);
    f("totalWickets", totalWickets)("startGameTimeout", startGameTimeout)("players", players);
}

const QStringList& HC_TurnStartResVo::OwnLimits() const
{
    return RoleOf(playerRole) == HC_PlayerRole::Batsman ? batsmanRunsLimit : bowlersRunsLimit;
}

void HC_TurnStartResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("timeout", timeout)("playerRole", playerRole)("turnNo", turnNo);
    f("batsmanRunsLimit", batsmanRunsLimit)("bowlersRunsLimit", bowlersRunsLimit);
}

void PlayerTurnEnd::Fields(JsonFields& f)
{
    f("playerId", playerId)("runs", runs)("role", role)("score", score)("wickets", wickets);
    f("oversScore", oversScore);
}

// The test is case-sensitive: "User42" gives way to `username`, "user42" stays. `username` is
// returned uncut, even beyond twelve characters.
QString Players::GetName() const
{
    if (name.isEmpty() || name.startsWith(u"User"))
        return username;
    return GetSubstring(name, LongestName);
}

// A missing avatar shows the same picture as avatar 0.
QUrl Players::GetAvatarSprite() const
{
    return Avatars::Sprite(avatar.value_or(0));
}

void Players::Fields(JsonFields& f)
{
    f("playerId", playerId)("name", name)("username", username)("avatar", avatar)("score", score);
    f("winAmount", winAmount)("isWinner", isWinner);
}

QList<games::ResultPlayerData::Standing> StandingsOf(const HC_GameEndedResVo& result)
{
    QList<games::ResultPlayerData::Standing> standings;
    for (const Players& player : result.players)
        standings.append({player.GetName(), player.GetAvatarSprite(), player.score, player.winAmount, player.isWinner});
    return standings;
}

std::optional<bool> OwnResultOf(const HC_GameEndedResVo& result, const QString& myPlayerId)
{
    const auto mine = std::ranges::find(result.players, myPlayerId, &Players::playerId);
    // An empty id is refused even if a row was found, since it would match a row whose own
    // `playerId` is empty and report a stranger's result.
    if (myPlayerId.isEmpty() || mine == result.players.end())
        return std::nullopt;
    return mine->isWinner;
}

void PlayersData::Fields(JsonFields& f)
{
    f("playerId", playerId)("score", score)("remainingWickets", remainingWickets)("oversScore", oversScore);
    f("remainingRunsLimit", remainingRunsLimit);
}

void HC_ReconnectGameResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("status", status)("tableType", tableType)("joinTableRes", joinTableRes);
    f("inningStartRes", inningStartRes)("setOngoingGame", setOngoingGame)("turnStartRes", turnStartRes);
    f("turnEndRes", turnEndRes)("gameEndedRes", gameEndedRes);
}

} // namespace ostrel::handcricket

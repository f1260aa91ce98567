/*
 * Maps the table's messages to and from named JSON keys and answers small questions about the data
 * they hold. Each Fields method here hands a JsonFields visitor pairs of key and member, and
 * nested records such as the table inside a join answer are passed on as members. The table record
 * also keeps its list of seated players up to date, with playerId as the identity. The scoreboard
 * and result records work out names, leaders and winners from the received rows without changing
 * them.
 */
#include "games/callbreak/protocol/TKO_TableRecords.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"

namespace ostrel::callbreak {

namespace {

// Passed to GetSubstring as the limit for names that players chose.
constexpr int NameLimit = 12;
/// Past this many equal leaders, nobody is marked.
constexpr int MostLeaders = 3;

/// A name the backend made up is told apart only by its end.
QString ShownName(const QString& name)
{
    // The test is case-sensitive and looks at the start only, so "User48213977" stays whole, and
    // so does a chosen name that happens to begin with "User".
    return name.startsWith(u"User") ? name : GetSubstring(name, NameLimit);
}

} // namespace

// The quoted keys are the contract with the server: a member can be renamed freely, its key
// cannot. A new member stays out of the JSON until it is paired with a key here.
void TKO_TablePlayerVo::Fields(JsonFields& f)
{
    f("playerId", playerId)("userId", userId)("handBid", handBid)("currentHand", currentHand)("scores", scores);
    f("totalScore", totalScore)("roundScore", roundScore)("currentCard", currentCard)("playerInfo", playerInfo);
    f("active", active)("cards", cards);
}

// Compares playerId alone, so a second join with the same id is refused even if its other values
// differ, and the seated entry is left as it was.
bool TKO_TableVo::OnJoinedNewPlayer(const TKO_TablePlayerVo& newPlayer)
{
    if (std::ranges::find(players, newPlayer.playerId, &TKO_TablePlayerVo::playerId) != players.end()) {
        MVK_Debug::LogErrorFormat("<TKO_TableVo/OnJoinedNewPlayer> {0} is already at the table", newPlayer.playerId);
        return false;
    }
    players.append(newPlayer);
    return true;
}

bool TKO_TableVo::OnLeftPlayer(const TKO_TablePlayerVo* otherPlayer)
{
    // A null pointer takes the same path as an unknown id: both end up at players.end() and are
    // reported below.
    const auto found =
        otherPlayer ? std::ranges::find(players, otherPlayer->playerId, &TKO_TablePlayerVo::playerId) : players.end();
    if (found == players.end()) {
        MVK_Debug::LogError("<TKO_TableVo/OnLeftPlayer> The player who left is not at the table");
        return false;
    }
    // Erasing shifts the later entries, so pointers from GetPlayer must not be used after this,
    // nor otherPlayer if it points into this list.
    players.erase(found);
    return true;
}

// Takes a snapshot, so later changes to the entry in players do not reach myPlayer until this runs
// again. Both players and myPlayerId must be filled first; without a match myPlayer keeps its
// former value.
void TKO_TableVo::SetMyPlayer()
{
    for (const TKO_TablePlayerVo& player : players)
        if (player.playerId == myPlayerId)
            myPlayer = player;
}

// Returns a pointer into players, so writing through it changes the seated player, but not the
// copy in myPlayer.
TKO_TablePlayerVo* TKO_TableVo::GetPlayer(const QString& playerId)
{
    const auto found = std::ranges::find(players, playerId, &TKO_TablePlayerVo::playerId);
    if (found != players.end())
        return &*found;
    MVK_Debug::LogError("<TKO_TableVo/GetPlayer>playerId : " + playerId + " is not found in current table");
    return nullptr;
}

void TKO_TableVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("tableType", tableType)("roundNo", roundNo)("totalRounds", totalRounds);
    f("handNo", handNo)("turnNo", turnNo)("dealerId", dealerId)("currentTurn", currentTurn);
    f("gameStatus", gameStatus)("mode", mode)("players", players)("myPlayerId", myPlayerId)("timeout", timeout);
    f("roundStartedAt", roundStartedAt);
}

void TKO_JoinTableResVo::Fields(JsonFields& f)
{
    f("table", table)("timeout", timeout)("myPlayerId", myPlayerId)("accepted", accepted);
}

void TKO_DealcardResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("roundNo", roundNo)("gameStatus", gameStatus)("myPlayerId", myPlayerId);
    f("totalScore", totalScore)("cards", cards)("timeout", timeout);
}

void TKO_HandBidTurnResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("playerId", playerId)("timeout", timeout);
}

void TKO_HandBidCallResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("playerId", playerId)("hand", hand);
}

void TKO_PlayerTurnResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("myPlayerId", myPlayerId)("playerId", playerId);
    f("cards", cards)("servertime", servertime)("timeout", timeout);
}

void TKO_ThrowCardResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("playerId", playerId)("myPlayerId", myPlayerId)("card", card);
}

void TKO_HandEndResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("handScore", handScore)("totalScore", totalScore)("handNo", handNo);
    f("winnerId", winnerId)("timeout", timeout);
}

void TKO_RoundEndResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("gameStatus", gameStatus)("roundNo", roundNo)("winners", winners)("amount", amount);
}

// Falls back from name to username to userId. Only name goes through the shortening; the other two
// are returned whole.
QString Scoreboard::GetName() const
{
    if (!name.isEmpty())
        return ShownName(name);
    return username.isEmpty() ? userId : username;
}

void Scoreboard::Fields(JsonFields& f)
{
    f("playerId", playerId)("userId", userId)("name", name)("username", username)("avatar", avatar);
    f("scores", scores)("totalScore", totalScore);
}

// Totals arrive as text and are compared as numbers. Totals of 12.5, 9 and 12.5 give the indexes 0
// and 2, while four players on the same total give an empty list.
QList<int> TKO_ScoreBoardResVo::GetLeadingPlayerIndex() const
{
    QList<double> totals;
    for (const Scoreboard& line : scoreboard)
        totals.append(ToDouble(line.totalScore));
    // For an empty scoreboard this is the end iterator; the loop below then makes no pass, so it
    // is never dereferenced.
    const auto best = std::ranges::max_element(totals);
    QList<int> leaders;
    for (int index = 0; index < totals.size(); ++index)
        if (totals[index] == *best)
            leaders.append(index);
    return leaders.size() > MostLeaders ? QList<int>{} : leaders;
}

// Takes the shortest line, so that a round index below the result is valid in every line's scores.
// Lines with 3, 3 and 2 scores give 2.
int TKO_ScoreBoardResVo::RoundCount() const
{
    if (scoreboard.isEmpty())
        return 0;
    qsizetype rounds = scoreboard.first().scores.size();
    for (const Scoreboard& line : scoreboard)
        rounds = std::min(rounds, line.scores.size());
    return int(rounds);
}

void TKO_ScoreBoardResVo::Fields(JsonFields& f)
{
    f("scoreboard", scoreboard)("isFinalRound", isFinalRound)("myPlayerId", myPlayerId)("tableId", tableId);
}

QString Players::GetName() const
{
    return ShownName(name);
}

void Players::Fields(JsonFields& f)
{
    f("playerId", playerId)("name", name)("avatar", avatar)("totalScore", totalScore)("winAmount", winAmount);
    f("isWinner", isWinner);
}

// Can hold several ids, or none when no row is flagged.
QStringList TKO_GameEndedResVo::Winners() const
{
    QStringList winners;
    for (const Players& player : players)
        if (player.isWinner)
            winners.append(player.playerId);
    return winners;
}

void TKO_ReconnectionResVo::Fields(JsonFields& f)
{
    f("isReconnected", isReconnected)("table", table)("cards", cards)("playablecards", playablecards);
    f("winners", winners)("amount", amount);
}

} // namespace ostrel::callbreak

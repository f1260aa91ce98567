/*
 * Answers questions about the client's copy of a table: who sits where, who is still in the hand,
 * and which bets the own player may place. The bet rules build on each other: GetChaalAmount gives
 * the price of staying in, the raise bounds derive from it, and the Can methods compare these with
 * the stack and the limit. They keep no results, so each answer follows the current fields. The
 * own player is looked up by myPlayerId each time, and may be missing.
 */
#include "games/tresko/match/protocol/TRO_TableRecords.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "games/tresko/match/TRO_Constants.h"

#include <algorithm>

namespace ostrel::tresko {

std::pair<QStringList, bool> TRO_PlayerVo::GetCards() const
{
    // One hidden card is enough to count as known; no check is made that there are two.
    if (hiddenCards.isEmpty())
        return {{firstCard, QString(), QString()}, false};
    return {QStringList{firstCard} + hiddenCards, true};
}

void TRO_PlayerVo::Fields(JsonFields& f)
{
    f("playerId", playerId)("userId", userId)("walletBalance", walletBalance)("amount", amount)("sidepot", sidepot);
    f("lastBetAmount", lastBetAmount)("firstCard", firstCard)("active", active)("seen", seen);
    f("chaalAfterSeen", chaalAfterSeen)("allin", allin)("packed", packed)("rebuying", rebuying);
    f("playerInfo", playerInfo)("playerCardsInfo", playerCardsInfo)("hiddenCards", hiddenCards);
}

namespace {

template <class Players, class Keep>
auto Filter(Players& players, Keep keep)
{
    // These point into the table's own list, so callers can change players in place. Adding or
    // removing a player may leave them dangling, so don't keep them across such a change.
    QList<decltype(&players.first())> kept;
    for (auto& player : players)
        if (keep(player))
            kept.append(&player);
    return kept;
}

} // namespace

QList<TRO_PlayerVo*> TRO_JoinTableResponseVo::GetActivePlayers(bool shouldConsiderAllInPlayers)
{
    return Filter(players, [&](const TRO_PlayerVo& p) { return p.active || (shouldConsiderAllInPlayers && p.allin); });
}

QList<TRO_PlayerVo*> TRO_JoinTableResponseVo::GetSeenPlayers()
{
    return Filter(players, [](const TRO_PlayerVo& p) { return p.seen; });
}

QList<TRO_PlayerVo*> TRO_JoinTableResponseVo::GetParticipantPlayers()
{
    return Filter(players, [](const TRO_PlayerVo& p) { return p.active || p.allin || p.packed; });
}

int TRO_JoinTableResponseVo::GetPlayerNumber(const QString& playerId)
{
    if (playerId.isEmpty())
        return 0;
    // Only the last character counts: "PL3" gives 3, and "PL12" would give 2. The check for an
    // empty id must come first, as back() needs a character.
    const QChar last = playerId.back();
    if (last < u'0' || last > u'9') {
        MVK_Debug::LogError(
            "<TRO_TableVo/GetPlayerNumber> 'playerNumber' does not represent a number in a valid format.");
        return 0;
    }
    return last.unicode() - u'0';
}

TRO_PlayerVo* TRO_JoinTableResponseVo::GetPlayer(const QString& playerId)
{
    // If two players shared an id, the first would be found; RemovePlayer likewise takes out just
    // the first.
    auto found = std::ranges::find(players, playerId, &TRO_PlayerVo::playerId);
    return found == players.end() ? nullptr : &*found;
}

const TRO_PlayerVo* TRO_JoinTableResponseVo::GetPlayer(const QString& playerId) const
{
    return const_cast<TRO_JoinTableResponseVo*>(this)->GetPlayer(playerId);
}

float TRO_JoinTableResponseVo::Stack() const
{
    const TRO_PlayerVo* me = GetMyPlayer();
    return me ? ToFloat(me->amount) : 0.f;
}

float TRO_JoinTableResponseVo::Limit() const
{
    return ToFloat(limitAmount);
}

int TRO_JoinTableResponseVo::CountActive(bool withAllIn) const
{
    return static_cast<int>(
        std::ranges::count_if(players, [&](const TRO_PlayerVo& p) { return p.active || (withAllIn && p.allin); }));
}

float TRO_JoinTableResponseVo::GetChaalAmount() const
{
    const TRO_PlayerVo* me = GetMyPlayer();
    if (!me)
        return 0.f;
    // A player who has seen his cards pays double once chaalAfterSeen is set. With a chaal of "40"
    // that makes 80, and a limit of "60" then cuts it to 60.
    const float multiplier = me->seen && me->chaalAfterSeen ? 2.f : 1.f;
    const float amount = ToFloat(chaalAmount) * multiplier;
    const float limit = Limit();
    return amount < limit ? amount : limit;
}

float TRO_JoinTableResponseVo::GetMinimumRaiseAmount() const
{
    const float chaal = GetChaalAmount();
    // The raise must exceed the chaal by a hundredth or a tenth of it, whichever is more. A chaal
    // of 0.05 gives 0.06 by the first rule; a chaal of 10 gives 11 by the second.
    const float step = chaal + 0.01f;
    const float tenth = chaal * 1.1f;
    return step > tenth ? step : tenth;
}

float TRO_JoinTableResponseVo::GetMaximumRaiseAmount() const
{
    // With a stack of 500, a chaal of 40 and a limit of 60, the limit wins over the doubled 80.
    // The chaal used here is already doubled for a seen player and capped.
    return std::min({Stack(), 2.f * GetChaalAmount(), Limit()});
}

bool TRO_JoinTableResponseVo::RemovePlayer(const QString& playerId)
{
    const auto found = std::ranges::find(players, playerId, &TRO_PlayerVo::playerId);
    if (found == players.end())
        return false;
    players.erase(found);
    return true;
}

bool TRO_JoinTableResponseVo::IsPlaying() const
{
    // A side show interrupts the betting but not the turn, so IsMyTurn can still hold during it.
    return gameStatus == TRO_GameStatus::Playing || gameStatus == TRO_GameStatus::Sideshow;
}

bool TRO_JoinTableResponseVo::IsGameOver() const
{
    return gameStatus == TRO_GameStatus::RoundEnded || gameStatus == TRO_GameStatus::GameEnd;
}

bool TRO_JoinTableResponseVo::IsSeen() const
{
    const TRO_PlayerVo* me = GetMyPlayer();
    return me && me->seen;
}

bool TRO_JoinTableResponseVo::IsAnyoneRebuying() const
{
    return std::ranges::any_of(players, &TRO_PlayerVo::rebuying);
}

bool TRO_JoinTableResponseVo::CanShowButtons() const
{
    // Players who are all in count as opponents here, so one active player facing one all in still
    // gets the buttons.
    return GetMyPlayer() && IsMyTurn() && CountActive(true) > 1;
}

bool TRO_JoinTableResponseVo::CanChaal() const
{
    // The comparison is strict: a stack of 50 against a chaal of 50 does not pass and falls to
    // CanAllIn.
    return GetMyPlayer() && IsMyTurn() && Stack() > GetChaalAmount();
}

bool TRO_JoinTableResponseVo::CanAllIn() const
{
    return GetMyPlayer() && !CanChaal() && Stack() > 0.f;
}

bool TRO_JoinTableResponseVo::CanRaise() const
{
    const float least = GetMinimumRaiseAmount();
    // The least raise must lie strictly below both the stack and the limit. A chaal of 10 needs a
    // stack above 11.
    return GetMyPlayer() && IsMyTurn() && Stack() > least && least < Limit();
}

bool TRO_JoinTableResponseVo::CanShowdown() const
{
    // Exactly two players must still be betting; those who are all in are left out of this count.
    return CanChaal() && IsSeen() && CountActive(false) == 2 && GetChaalAmount() < Limit();
}

bool TRO_JoinTableResponseVo::CanSideshow() const
{
    // The seen count includes the own player, and also any packed player whose seen flag is still
    // set. CanPlayerSideshow therefore checks the very neighbour who would be asked.
    return CanChaal() && IsSeen() && std::ranges::count_if(players, &TRO_PlayerVo::seen) >= 2 && CountActive(false) >= 3
        && CanPlayerSideshow() && GetChaalAmount() < Limit();
}

bool TRO_JoinTableResponseVo::CanPlayerSideshow() const
{
    const auto mine = std::ranges::find(players, myPlayerId, &TRO_PlayerVo::playerId);
    if (mine == players.end())
        return false;
    const qsizetype count = players.size();
    qsizetype index = mine - players.begin();
    for (qsizetype step = 0; step < count; ++step) {
        // Steps backwards and wraps from the first place to the last. In a list of four with the
        // own player at 0, a packed player at 3 is passed over and an active one at 2 decides.
        index = index == 0 ? count - 1 : index - 1;
        if (players[index].active)
            return players[index].seen;
    }
    // Reached only if nobody is active. The last step comes back to the own player, who would
    // decide if he alone were active; CanSideshow rules that out by asking for three.
    return false;
}

void TRO_JoinTableResponseVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("dealerId", dealerId)("myPlayerId", myPlayerId)("currency", currency);
    f("currentTurn", currentTurn)("gameStatus", gameStatus)("potAmount", potAmount)("chaalAmount", chaalAmount);
    f("limitAmount", limitAmount)("timeout", timeout)("rebuyTimeout", rebuyTimeout)("commonCard", commonCard);
    f("serverTime", serverTime)("hidden", hidden)("isReconnected", isReconnected);
    f("sideshowAccepted", sideshowAccepted)("roundNo", roundNo)("tableType", tableType)("players", players);
}

} // namespace ostrel::tresko

/*
 * Writes the events of a round into the shared table record, one function per event. Most set the
 * game status or the pot first, then look up the player by id and change his stack, cards or flags
 * in place. ApplyBet is the common path for turns, bets and all in, and ApplySeeCards for own
 * cards as well as those opened at the end. Amounts are stored as text, and nearly all pass
 * through AmountText so that they share one form.
 */
#include "games/tresko/match/rules/TRO_TableUpdates.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "games/tresko/match/TRO_Constants.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

namespace {

// Returns a pointer into the table, so callers change the record itself. The operation name
// appears only in the warning.
TRO_PlayerVo* Find(TRO_JoinTableResponseVo& table, const QString& playerId, const char* operation)
{
    TRO_PlayerVo* player = table.GetPlayer(playerId);
    if (!player)
        MVK_Debug::LogWarningFormat("<TRO_TableUpdates/{0}> Ignoring '{1}', who is not at the table.", operation,
                                    playerId);
    return player;
}

} // namespace

QString AmountText(float amount)
{
    return ToText(Widen(amount));
}

float ApplyInitialBet(TRO_JoinTableResponseVo& table)
{
    table.gameStatus = TRO_GameStatus::InitialBet;
    const float boot = ToFloat(table.chaalAmount);
    float pot = 0;
    for (TRO_PlayerVo& player : table.players) {
        if (!player.active)
            continue;
        // With a boot of 10, a stack of 500 becomes 490, and three active players make a pot of
        // 30.
        player.amount = AmountText(ToFloat(player.amount) - boot);
        player.lastBetAmount = AmountText(boot);
        pot += boot;
    }
    table.potAmount = AmountText(pot);
    return boot;
}

void ApplyDealCards(TRO_JoinTableResponseVo& table, const TRO_DealCardsResponseVo& deal)
{
    table.gameStatus = TRO_GameStatus::DealCards;
    // There may be no own player at the table; then only the status changes.
    if (TRO_PlayerVo* me = table.GetMyPlayer())
        me->firstCard = deal.firstCard;
}

bool ApplyTurn(TRO_JoinTableResponseVo& table, const TRO_TurnTimeoutResponseVo& turn)
{
    table.currentTurn = turn.playerId;
    table.limitAmount = turn.limitAmount;
    table.gameStatus = turn.gameStatus;
    TRO_PlayerVo* player = Find(table, turn.playerId, "ApplyTurn");
    if (player)
        player->chaalAfterSeen = turn.chaalAfterSeen;
    // Called even when the player was not found, as the pot and the chaal belong to the table. The
    // empty bet leaves his last stake as it was.
    ApplyBet(table, turn.playerId, turn.playerAmount, {}, turn.potAmount, turn.chaalAmount);
    return player != nullptr;
}

bool ApplyBet(TRO_JoinTableResponseVo& table, const QString& playerId, const QString& playerAmount,
              const QString& betAmount, const QString& potAmount, const QString& chaalAmount)
{
    // Pot and chaal are written before the look-up, so they hold even when the function returns
    // false.
    table.potAmount = AmountText(ToFloat(potAmount));
    table.chaalAmount = chaalAmount;
    TRO_PlayerVo* player = Find(table, playerId, "ApplyBet");
    if (!player)
        return false;
    player->amount = AmountText(ToFloat(playerAmount));
    if (!betAmount.isEmpty())
        player->lastBetAmount = AmountText(ToFloat(betAmount));
    return true;
}

bool ApplyAllIn(TRO_JoinTableResponseVo& table, const TRO_AllInResponseVo& allIn)
{
    if (!ApplyBet(table, allIn.playerId, allIn.playerAmount, allIn.amount, allIn.potAmount, allIn.chaalAmount))
        return false;
    // ApplyBet has just found this player, which is why the pointer is used without another check.
    TRO_PlayerVo& player = *table.GetPlayer(allIn.playerId);
    player.active = false;
    player.allin = true;
    player.sidepot = allIn.sidepot;
    return true;
}

bool ApplyPack(TRO_JoinTableResponseVo& table, const QString& playerId)
{
    TRO_PlayerVo* player = Find(table, playerId, "ApplyPack");
    if (!player)
        return false;
    player->active = false;
    player->packed = true;
    // Only the own turn is cleared here; when another player packs, currentTurn stays until
    // another event changes it.
    if (table.IsMyTurn() && table.IsMe(playerId))
        table.currentTurn.clear();
    return true;
}

bool ApplySeen(TRO_JoinTableResponseVo& table, const QString& playerId)
{
    TRO_PlayerVo* player = Find(table, playerId, "ApplySeen");
    if (player)
        player->seen = true;
    return player != nullptr;
}

bool ApplySeeCards(TRO_PlayerVo& player, const QStringList& cards)
{
    // The list "AS", "KH", "QD" gives the first card "AS" and the hidden cards "KH" and "QD". A
    // list of two replaces the hidden cards and keeps the first card already known.
    if (cards.size() >= 3) {
        player.firstCard = cards[0];
        player.hiddenCards = cards.mid(1, 2);
    } else {
        player.hiddenCards = cards;
    }
    player.seen = true;
    // An empty list still marks the player as seen but returns false.
    return !player.hiddenCards.isEmpty();
}

void ApplyOwnCards(TRO_JoinTableResponseVo& table, const TRO_SeeCardsResponseVo& cards)
{
    if (TRO_PlayerVo* me = table.GetMyPlayer()) {
        me->chaalAfterSeen = cards.chaalAfterSeen;
        ApplySeeCards(*me, cards.hiddenCards);
    }
}

void ApplyCommonCard(TRO_JoinTableResponseVo& table, const QString& card)
{
    // An event without a common card must not erase one that is already open, nor the hidden flag.
    if (card.isEmpty())
        return;
    table.commonCard = card;
    table.hidden = false;
}

void ApplyRevealCards(TRO_JoinTableResponseVo& table, const TRO_RevealCardsResponseVo& reveal)
{
    ApplyCommonCard(table, reveal.commonCard);
    if (TRO_PlayerVo* me = table.GetMyPlayer())
        me->chaalAfterSeen = false;
    table.chaalAmount = reveal.chaalAmount;
}

void ApplyRoundEnded(TRO_JoinTableResponseVo& table, const TRO_RoundEndedResponseVo& end)
{
    table.gameStatus = TRO_GameStatus::RoundEnded;
    table.currentTurn.clear();
    ApplyCommonCard(table, end.commonCard);
    table.potAmount = AmountText(0);
    for (TRO_PlayerVo& player : table.players)
        player.sidepot = AmountText(0);
    for (const TRO_PlayerEndInfoVo& info : end.playersEndInfo) {
        TRO_PlayerVo* player = Find(table, info.playerId, "ApplyRoundEnded");
        if (!player)
            continue;
        // Hand cards are optional in the event; without them the player keeps the cards and the
        // seen flag he had.
        if (info.handCards && !info.handCards->isEmpty())
            ApplySeeCards(*player, *info.handCards);
        // Players are found by player id but winners are listed by user id. The stacks of the
        // others stay as the last bet left them.
        if (end.winnerUserIds.contains(player->userId))
            player->amount = AmountText(ToFloat(info.playerAmount));
    }
}

bool ApplyRebuy(TRO_JoinTableResponseVo& table, const TRO_RebuyResponseVo& rebuy)
{
    TRO_PlayerVo* player = Find(table, rebuy.playerId, "ApplyRebuy");
    if (!player)
        return false;
    player->amount = AmountText(ToFloat(rebuy.amount));
    player->rebuying = false;
    return true;
}

void ApplySideshowStart(TRO_JoinTableResponseVo& table)
{
    table.gameStatus = TRO_GameStatus::Sideshow;
}

void ApplySideshowOutcome(TRO_JoinTableResponseVo& table)
{
    table.gameStatus = TRO_GameStatus::Playing;
}

bool EndsSideshow(const TRO_JoinTableResponseVo& table, const QString& receivePlayerId)
{
    // ApplyPack may clear currentTurn, which can change this answer, so the order of the two calls
    // matters.
    return table.gameStatus == TRO_GameStatus::Sideshow && table.currentTurn != receivePlayerId;
}

void NormalizePlayer(TRO_PlayerVo& player)
{
    // All in wins over packed, so that later readers of the flags meet just one of the two.
    if (player.packed && player.allin)
        player.packed = false;
}

} // namespace ostrel::tresko

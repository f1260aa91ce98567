#pragma once

#include "games/tresko/match/protocol/TRO_JoinRecords.h"
#include "games/tresko/match/protocol/TRO_RoundRecords.h"
#include "games/tresko/match/protocol/TRO_TurnRecords.h"

namespace ostrel::tresko {

// What each event of a round writes into the table on screen between two whole tables, so that the bar, the seats
// and a later rule all read what the server holds. The table's views animate the same changes. An event that names
// a player who is not at the table changes nothing of him, and says so by returning false.

/// The boot from every active seat, and the pot that they make. Returns the boot.
float ApplyInitialBet(TRO_JoinTableResponseVo& table);
void ApplyDealCards(TRO_JoinTableResponseVo& table, const TRO_DealCardsResponseVo& deal);
bool ApplyTurn(TRO_JoinTableResponseVo& table, const TRO_TurnTimeoutResponseVo& turn);
/// A chaal, raise or all in: the stack, the stake when a bet is given, the pot and the chaal.
bool ApplyBet(TRO_JoinTableResponseVo& table, const QString& playerId, const QString& playerAmount,
              const QString& betAmount, const QString& potAmount, const QString& chaalAmount);
bool ApplyAllIn(TRO_JoinTableResponseVo& table, const TRO_AllInResponseVo& allIn);
/// Also ends the own turn when it was his.
bool ApplyPack(TRO_JoinTableResponseVo& table, const QString& playerId);
bool ApplySeen(TRO_JoinTableResponseVo& table, const QString& playerId);
/// The own cards: three or more give the first card and the two others; fewer are the others.
bool ApplySeeCards(TRO_PlayerVo& player, const QStringList& cards);
void ApplyOwnCards(TRO_JoinTableResponseVo& table, const TRO_SeeCardsResponseVo& cards);
void ApplyCommonCard(TRO_JoinTableResponseVo& table, const QString& card);
void ApplyRevealCards(TRO_JoinTableResponseVo& table, const TRO_RevealCardsResponseVo& reveal);
/// Everyone's cards open, the winners' stacks, an empty pot and no side pots.
void ApplyRoundEnded(TRO_JoinTableResponseVo& table, const TRO_RoundEndedResponseVo& end);
bool ApplyRebuy(TRO_JoinTableResponseVo& table, const TRO_RebuyResponseVo& rebuy);
/// A side show holds the table until its outcome; a pack by anyone but the one asked ends it.
void ApplySideshowStart(TRO_JoinTableResponseVo& table);
void ApplySideshowOutcome(TRO_JoinTableResponseVo& table);
bool EndsSideshow(const TRO_JoinTableResponseVo& table, const QString& receivePlayerId);
/// A player who comes both packed and all in is all in.
void NormalizePlayer(TRO_PlayerVo& player);

/// An amount as the table keeps it: the shortest text that reads back the same.
QString AmountText(float amount);

} // namespace ostrel::tresko

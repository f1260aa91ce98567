#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "games/tresko/match/config/TRO_ConfigResponseVo.h"

namespace ostrel::tresko {

/// A hand's name as the server gives it, and the cards that make it.
struct TRO_PlayerCardsInfoVo : MVK_SocketVo {
    QString category;
    QStringList cards;

    void Fields(JsonFields& f) override { f("category", category)("cards", cards); }
};

/// One seated player. Amounts are decimal texts; a card is "AS", "TD", "2C".
struct TRO_PlayerVo : MVK_SocketVo {
    QString playerId; ///< "PL" and the seat's digit.
    QString userId;
    QString walletBalance;
    QString amount; ///< The stack.
    QString sidepot;
    QString lastBetAmount;
    QString firstCard;
    bool active = false;
    bool seen = false;
    bool chaalAfterSeen = false;
    bool allin = false;
    bool packed = false;
    bool rebuying = false;
    MVK_PlayerInfoVo playerInfo;
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;
    QStringList hiddenCards;

    /// Still in the hand: betting, or all in.
    bool Active() const { return active || allin; }
    /// The first card, then the two others or two empty places, and whether the others are known.
    std::pair<QStringList, bool> GetCards() const;
    void Fields(JsonFields& f) override;
};

/// The client's copy of a table: "joinTableRes", "roundStarted" and a reconnection. Its rule operations decide which
/// bets the bar offers and for how much, in 32-bit floats as the server computes them; with the own player missing
/// from the list they offer nothing.
struct TRO_JoinTableResponseVo : MVK_SocketVo {
    QString tableId;
    QString dealerId;
    QString myPlayerId;
    QString currency;
    QString currentTurn;
    QString gameStatus;
    QString potAmount;
    QString chaalAmount;
    QString limitAmount;
    QString timeout;
    QString rebuyTimeout;
    QString commonCard;
    QString serverTime;
    bool hidden = false;
    bool isReconnected = false;
    std::optional<bool> sideshowAccepted;
    int roundNo = 0;
    TRO_TableTypeVo tableType;
    QList<TRO_PlayerVo> players;

    QList<TRO_PlayerVo*> GetActivePlayers(bool shouldConsiderAllInPlayers);
    QList<TRO_PlayerVo*> GetSeenPlayers();
    /// Everyone dealt into the round: active, all in or packed.
    QList<TRO_PlayerVo*> GetParticipantPlayers();
    /// The seat number, the last character of the id; 0 for an empty id or one that ends in no digit.
    static int GetPlayerNumber(const QString& playerId);
    int GetMyPlayerNumber() const { return GetPlayerNumber(myPlayerId); }
    TRO_PlayerVo* GetPlayer(const QString& playerId);
    const TRO_PlayerVo* GetPlayer(const QString& playerId) const;
    TRO_PlayerVo* GetMyPlayer() { return GetPlayer(myPlayerId); }
    const TRO_PlayerVo* GetMyPlayer() const { return GetPlayer(myPlayerId); }

    float GetChaalAmount() const;
    float GetMinimumRaiseAmount() const;
    float GetMaximumRaiseAmount() const;

    void AddPlayer(const TRO_PlayerVo& playerVo) { players.append(playerVo); }
    bool RemovePlayer(const QString& playerId);

    bool IsPlaying() const;
    bool IsGameOver() const;
    bool IsMyTurn() const { return IsPlaying() && currentTurn == myPlayerId; }
    bool IsSeen() const;
    bool IsAnyoneRebuying() const;
    bool IsMe(const QString& playerId) const { return playerId == myPlayerId; }

    bool CanShowButtons() const;
    bool CanChaal() const;
    bool CanAllIn() const;
    bool CanRaise() const;
    bool CanShowdown() const;
    bool CanSideshow() const;
    /// The nearest earlier active player of the list, wrapping round, has seen his cards.
    bool CanPlayerSideshow() const;

    void Fields(JsonFields& f) override;

private:
    float Stack() const;
    float Limit() const;
    int CountActive(bool withAllIn) const;
};

} // namespace ostrel::tresko

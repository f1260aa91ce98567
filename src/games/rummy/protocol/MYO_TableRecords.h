#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "games/rummy/cards/MYO_GroupCardVo.h"
#include "games/rummy/config/MYO_ConfigResponseVo.h"

namespace ostrel::rummy {

/// A group on the wire: its cards' texts, and the kind and validity that the client judged.
struct CardsGroupVo {
    QStringList cards;
    /// Null in "finishReq".
    std::optional<QString> groupState;
    bool valid = false;

    CardsGroupVo() = default;
    /// From a judged group; without `withState` the kind goes as null.
    explicit CardsGroupVo(const MYO_GroupCardVo& group, bool withState = true);
    void Fields(JsonFields& f) { f("cards", cards)("groupState", groupState)("valid", valid); }
};

/// A seated player.
struct MYO_PlayerVo {
    QString playerId; ///< "PL1" to "PL6".
    QString userId;
    MVK_PlayerInfoVo playerInfo;
    /// The own hand on a reconnection; everybody's declared groups in a result.
    QList<CardsGroupVo> cardGroups;
    QString status; ///< "waiting", "drop", "leave" or "active".
    std::optional<bool> declare;
    QString score; ///< May be empty.
    std::optional<bool> winner;
    QString amount; ///< Won or lost, unsigned.

    bool Active() const;
    bool Playing() const { return Active(); }
    /// Dropped or gone.
    bool Drop() const;
    bool HasDeclared() const { return declare.value_or(false); }
    bool IsWinner() const { return winner.value_or(false); }
    /// The key of the state's text: none for an active player.
    QString PlayerState() const;
    void Fields(JsonFields& f);
};

/// The table: "roundStarted" and "rearrangeSeats", and inside "joinTableRes" and "reconnectGame".
struct MYO_TableVo : MVK_SocketVo {
    QString tableId;
    QString dealerId;
    QString myPlayerId;
    QString currency;
    QString currentTurn;
    QString gameStatus;
    QString timeout; ///< Of the phase: matching, round start or turn.
    QString serverTime;
    bool isReconnected = false;
    QString roundId;
    QString wildCard;
    QStringList openDeckCards; ///< Bottom first.
    MYO_TableTypeVo tableType;
    QList<MYO_PlayerVo> players;
    std::optional<int> dropPoints;
    /// Not on the wire: the entry of `players` that `myPlayerId` names.
    std::optional<MYO_PlayerVo> myPlayer;

    /// Adds the player unless one with that id is seated; true when added.
    bool OnJoinedNewPlayer(const MYO_PlayerVo& player);
    /// True when one with that id was there.
    bool OnLeftPlayer(const MYO_PlayerVo& player);
    bool IsMe(const QString& playerId) const { return !myPlayerId.isEmpty() && playerId == myPlayerId; }
    void SetMyPlayer();
    const MYO_PlayerVo* GetPlayer(const QString& playerId) const;
    MYO_PlayerVo* GetPlayer(const QString& playerId);
    /// The top of the open pile.
    std::optional<MYO_CardVo> GetLatestDrawCard() const;
    void Fields(JsonFields& f) override;
};

} // namespace ostrel::rummy

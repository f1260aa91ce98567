#pragma once

#include "core/profile/Avatars.h"
#include "core/session/MVK_PlayerInfoVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "games/callbreak/config/TKO_ConfigResponseVo.h"

namespace ostrel::callbreak {

/// A player at the table; also the `player` of "playerJoined".
struct TKO_TablePlayerVo {
    QString playerId; ///< "PL1" to "PL4".
    QString userId;
    int handBid = 0; ///< 0 until the player has bid this round.
    int currentHand = 0; ///< Tricks taken this round.
    QStringList scores;
    QString totalScore;
    QString roundScore;
    QString currentCard; ///< The player's card on the trick under way, or empty.
    MVK_PlayerInfoVo playerInfo;
    bool active = false;
    QStringList cards;

    void Fields(JsonFields& f);
};

/// The table: the payload of "roundStarted", and inside "joinTableRes" and "reconnectGame".
struct TKO_TableVo : MVK_SocketVo {
    QString tableId;
    TKO_TableTypeVo tableType;
    int roundNo = 0;
    int totalRounds = 0;
    int handNo = 0;
    QString turnNo;
    QString dealerId; ///< Empty when nobody deals.
    QString currentTurn;
    QString gameStatus;
    QString mode;
    QList<TKO_TablePlayerVo> players;
    QString myPlayerId;
    QString timeout; ///< The deadline of the phase under way.
    QString roundStartedAt;
    /// Not sent: a copy of the own entry of `players`, made by `SetMyPlayer`.
    std::optional<TKO_TablePlayerVo> myPlayer;

    /// False, and logged, for a player who is seated already.
    bool OnJoinedNewPlayer(const TKO_TablePlayerVo& newPlayer);
    /// False, and logged, for a player who is not seated.
    bool OnLeftPlayer(const TKO_TablePlayerVo* otherPlayer);
    bool IsMe(const QString& playerId) const { return myPlayerId == playerId; }
    void SetMyPlayer();
    /// The seated player, or null (logged). The pointer lasts until `players` changes.
    TKO_TablePlayerVo* GetPlayer(const QString& playerId);
    void Fields(JsonFields& f) override;
};

/// "joinTable": only the table type's id goes on the wire.
struct TKO_JoinTableReqVo : MVK_SocketVo {
    QString tableTypeId;
    TKO_TableTypeVo tableType; ///< Not sent.

    TKO_JoinTableReqVo() = default;
    explicit TKO_JoinTableReqVo(const TKO_TableTypeVo& type)
        : tableTypeId(type.tableTypeId)
        , tableType(type)
    {
    }
    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId); }
};

/// "joinTableRes". Refused, it must be sent again.
struct TKO_JoinTableResVo : MVK_SocketVo {
    TKO_TableVo table;
    QString timeout; ///< The matching deadline.
    QString myPlayerId;
    bool accepted = false;

    void Fields(JsonFields& f) override;
};

struct TKO_PlayerJoinedResVo : MVK_SocketVo {
    QString tableId;
    TKO_TablePlayerVo player;

    void Fields(JsonFields& f) override { f("tableId", tableId)("player", player); }
};

/// "leftTableRes" and "playerLeftTable".
struct TKO_LeaveTableResponseVo : MVK_SocketVo {
    bool accepted = false;
    QString tableId;
    QString playerId;

    void Fields(JsonFields& f) override { f("accepted", accepted)("tableId", tableId)("playerId", playerId); }
};

struct TKO_DealcardResVo : MVK_SocketVo {
    QString tableId;
    int roundNo = 0;
    QString gameStatus;
    QString myPlayerId;
    QString totalScore;
    QStringList cards; ///< The own hand, in the order in which it is laid out.
    QString timeout; ///< The end of the deal; may be empty.

    void Fields(JsonFields& f) override;
};

struct TKO_HandBidTurnResVo : MVK_SocketVo {
    QString tableId;
    QString gameStatus;
    QString playerId;
    QString timeout;

    void Fields(JsonFields& f) override;
};

/// "handBid": the one key `hand`.
struct TKO_HandBidReqVo : MVK_SocketVo {
    int hand = 0;

    TKO_HandBidReqVo() = default;
    explicit TKO_HandBidReqVo(int hand)
        : hand(hand)
    {
    }
    void Fields(JsonFields& f) override { f("hand", hand); }
};

struct TKO_HandBidCallResVo : MVK_SocketVo {
    QString tableId;
    QString gameStatus;
    QString playerId;
    int hand = 0;

    void Fields(JsonFields& f) override;
};

struct TKO_PlayerTurnResVo : MVK_SocketVo {
    QString tableId;
    QString gameStatus;
    QString myPlayerId;
    QString playerId;
    QStringList cards; ///< What the turn's player may throw; only read on the own turn.
    QString servertime;
    QString timeout;

    void Fields(JsonFields& f) override;
};

struct TKO_ThrowCardReqVo : MVK_SocketVo {
    QString card;

    TKO_ThrowCardReqVo() = default;
    explicit TKO_ThrowCardReqVo(const QString& card)
        : card(card)
    {
    }
    void Fields(JsonFields& f) override { f("card", card); }
};

struct TKO_ThrowCardResVo : MVK_SocketVo {
    QString tableId;
    QString gameStatus;
    QString playerId;
    QString myPlayerId;
    QString card;

    void Fields(JsonFields& f) override;
};

/// "handEnded": the end of one trick.
struct TKO_HandEndResVo : MVK_SocketVo {
    QString tableId;
    int handScore = 0; ///< The winner's tricks this round.
    int totalScore = 0;
    int handNo = 0;
    QString winnerId;
    QString timeout; ///< By when the trick is collected.

    void Fields(JsonFields& f) override;
};

struct TKO_RoundEndResVo : MVK_SocketVo {
    QString tableId;
    QString gameStatus;
    int roundNo = 0;
    QStringList winners;
    QString amount;

    void Fields(JsonFields& f) override;
};

/// One player's line of a scoreboard.
struct Scoreboard {
    QString playerId;
    QString userId;
    QString name;
    QString username;
    std::optional<int> avatar;
    QStringList scores; ///< One a round played, in round order.
    QString totalScore;

    /// Plain text: escape it before it goes into markup.
    QString GetName() const;
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }
    void Fields(JsonFields& f);
};

/// "scoreboardRes", and the body of the scoreboard's REST answer.
struct TKO_ScoreBoardResVo : MVK_SocketVo {
    QList<Scoreboard> scoreboard;
    bool isFinalRound = false;
    QString myPlayerId;
    QString tableId;

    /// The lines with the highest total, ties included; none when four or more share it.
    QList<int> GetLeadingPlayerIndex() const;
    /// The rounds that every line has a score for.
    int RoundCount() const;
    void Fields(JsonFields& f) override;
};

/// One row of "gameEnded".
struct Players {
    QString playerId;
    QString name;
    std::optional<int> avatar;
    QString totalScore;
    QString winAmount;
    bool isWinner = false;

    /// Plain text: escape it before it goes into markup.
    QString GetName() const;
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }
    void Fields(JsonFields& f);
};

struct TKO_GameEndedResVo : MVK_SocketVo {
    QList<Players> players;

    /// The winners' ids, in list order.
    QStringList Winners() const;
    void Fields(JsonFields& f) override { f("players", players); }
};

/// "reconnectGame" on the game's connection.
struct TKO_ReconnectionResVo : MVK_SocketVo {
    bool isReconnected = false;
    TKO_TableVo table;
    QStringList cards;
    QStringList playablecards;
    QStringList winners;
    QString amount;

    void Fields(JsonFields& f) override;
};

} // namespace ostrel::callbreak

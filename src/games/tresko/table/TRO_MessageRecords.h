/*
 * Gives the payloads of a table's messages their C++ form, one record for each kind of content.
 * Each record pairs its JSON keys with its members in a single Fields method, so a value takes
 * part in a message only if it is named there. Requests are filled by the caller and sent over the
 * game's connection, while events are read into a record before a handler looks at them. Records
 * that travel alone derive from MVK_SocketVo; the ones nested inside another record do not.
 */
#pragma once

#include "games/tresko/table/TRO_TableRecords.h"

namespace ostrel::tresko {

// The requests and events of a table, besides the table itself. Amounts are decimal texts, times server times.

/// "joinTable": the chosen table type, its count always "0".
struct TRO_JoinTableRequestVo : MVK_SocketVo {
    TRO_TableTypeVo tableType;

    // Explicit, so a table type does not turn into a request unnoticed. The default argument keeps
    // the record constructible without one.
    explicit TRO_JoinTableRequestVo(TRO_TableTypeVo chosen = {});
    void Fields(JsonFields& f) override { f("tableType", tableType); }
};

/// "buyInReq" and "rebuyReq".
struct TRO_BuyInRequestVo : MVK_SocketVo {
    QString playerId;
    // Starts at "0" rather than empty, so a request whose amounts were not set still carries a
    // number.
    QString currentAmount = "0";
    QString walletBalance = "0";
    QString timeout; ///< Empty for the first buy-in.

    // Derived from the timeout alone, whatever the amounts say: an empty text means the first
    // buy-in, and any other text, even "0", means a rebuy.
    bool IsRebuying() const { return !timeout.isEmpty(); }
    void Fields(JsonFields& f) override
    {
        // Each call can be followed by the next pair. The quoted key is the name in the message
        // and has to stay as the other side spells it, while the member may be renamed freely.
        f("playerId", playerId)("currentAmount", currentAmount)("walletBalance", walletBalance)("timeout", timeout);
    }
};

/// The table type of a buy-in answer, without its count.
struct TRO_BuyInTableTypeVo {
    QString tableTypeId;
    QString initialBetAmount;
    QString minJoinAmount;
    QString potLimit;
    QString gameType;

    TRO_BuyInTableTypeVo() = default;
    // Explicit, so that narrowing a full table type to these five fields is visible where it
    // happens.
    explicit TRO_BuyInTableTypeVo(const TRO_TableTypeVo& type);
    // Not an override, since this record is only a value inside an answer and has no socket base.
    void Fields(JsonFields& f)
    {
        f("tableTypeId", tableTypeId)("initialBetAmount", initialBetAmount)("minJoinAmount", minJoinAmount);
        f("potLimit", potLimit)("gameType", gameType);
    }
};

/// "buyInRes" and "rebuyRes".
struct TRO_BuyInResponseVo : MVK_SocketVo {
    TRO_BuyInTableTypeVo tableType;
    QString amount;

    void Fields(JsonFields& f) override { f("tableType", tableType)("amount", amount); }
};

/// "playerRebuy": the player's new stack.
struct TRO_RebuyResponseVo : MVK_SocketVo {
    QString playerId;
    QString amount;

    void Fields(JsonFields& f) override { f("playerId", playerId)("amount", amount); }
};

// Both times are kept as the texts that arrived; the record does no arithmetic on them.
struct TRO_MatchingTimeoutVo : MVK_SocketVo {
    QString timeout;
    QString serverTime;

    void Fields(JsonFields& f) override { f("timeout", timeout)("serverTime", serverTime); }
};

struct TRO_InitialBetResponseVo : MVK_SocketVo {
    QString status;
    QString timeout;

    void Fields(JsonFields& f) override { f("status", status)("timeout", timeout); }
};

struct TRO_DealCardsResponseVo : MVK_SocketVo {
    QString firstCard;
    QString timeout;

    void Fields(JsonFields& f) override { f("firstCard", firstCard)("timeout", timeout); }
};

// Carries the player whose time runs together with the amounts of the table, so one event can
// bring the whole turn up to date.
struct TRO_TurnTimeoutResponseVo : MVK_SocketVo {
    QString playerId;
    QString timeout;
    QString playerAmount;
    QString potAmount;
    QString chaalAmount;
    QString limitAmount;
    QString gameStatus;
    // Needs its initial value: unlike the texts, which start empty, a bool without one would be
    // indeterminate.
    bool chaalAfterSeen = false;

    void Fields(JsonFields& f) override
    {
        f("playerId", playerId)("timeout", timeout)("playerAmount", playerAmount)("potAmount", potAmount);
        f("chaalAmount", chaalAmount)("limitAmount", limitAmount)("gameStatus", gameStatus);
        f("chaalAfterSeen", chaalAfterSeen);
    }
};

/// "playerPack", "playerSeeCard", "showdown" and "playerLeftTable": who did it.
struct TRO_PlayerIdVo : MVK_SocketVo {
    QString playerId;

    void Fields(JsonFields& f) override { f("playerId", playerId); }
};
// The four events share one payload but keep separate types, so a handler names the event it
// reads. A field added to the base reaches all four.
struct TRO_PackResponseVo : TRO_PlayerIdVo { };
struct TRO_SeenResponseVo : TRO_PlayerIdVo { };
struct TRO_ShowdownResponseVo : TRO_PlayerIdVo { };
struct TRO_LeaveTableResponseVo : TRO_PlayerIdVo { };

/// "playerChaal" and "playerRaise".
struct TRO_ChaalResponseVo : MVK_SocketVo {
    QString playerId;
    QString amount; ///< The bet placed.
    QString playerAmount;
    QString potAmount;
    QString chaalAmount;

    void Fields(JsonFields& f) override
    {
        f("playerId", playerId)("amount", amount)("playerAmount", playerAmount)("potAmount", potAmount);
        f("chaalAmount", chaalAmount);
    }
};
// Inherits Fields as well. A field of its own would need an override that also calls the inherited
// one, or the bet's keys would be lost.
struct TRO_RaiseResponseVo : TRO_ChaalResponseVo { };

// Repeats the keys of a bet and adds the side pot. It does not derive from TRO_ChaalResponseVo, so
// a change to the shared keys has to be made in both.
struct TRO_AllInResponseVo : MVK_SocketVo {
    QString playerId;
    QString amount;
    QString playerAmount;
    QString potAmount;
    QString sidepot;
    QString chaalAmount;

    void Fields(JsonFields& f) override
    {
        f("playerId", playerId)("amount", amount)("playerAmount", playerAmount)("potAmount", potAmount);
        f("sidepot", sidepot)("chaalAmount", chaalAmount);
    }
};

/// "seeCardRes": the own two other cards.
struct TRO_SeeCardsResponseVo : MVK_SocketVo {
    QStringList hiddenCards;
    bool chaalAfterSeen = false;

    void Fields(JsonFields& f) override { f("hiddenCards", hiddenCards)("chaalAfterSeen", chaalAfterSeen); }
};

struct TRO_RevealCardsResponseVo : MVK_SocketVo {
    QString chaalAmount;
    QString commonCard;
    // Optional, so a message without it differs from one with empty contents. Check that it holds
    // a value before reading it.
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;

    void Fields(JsonFields& f) override
    {
        f("chaalAmount", chaalAmount)("commonCard", commonCard)("playerCardsInfo", playerCardsInfo);
    }
};

struct TRO_SideshowStartResponseVo : MVK_SocketVo {
    QString startPlayerId;
    QString receivePlayerId;
    QString timeout;

    void Fields(JsonFields& f) override
    {
        f("startPlayerId", startPlayerId)("receivePlayerId", receivePlayerId)("timeout", timeout);
    }
};
// Names the same two players and a timeout, but as a type of its own, so a rejection cannot be
// passed where only a start is meant to be read.
struct TRO_SideshowRejectedResponseVo : TRO_SideshowStartResponseVo { };

struct TRO_SideshowPlayerInfoVo {
    QString id;
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;

    void Fields(JsonFields& f) { f("id", id)("playerCardsInfo", playerCardsInfo); }
};

/// "sideshowResult" to the two compared, and "sideshowAccepted", without `info`, to the rest.
struct TRO_SideshowResultResponseVo : MVK_SocketVo {
    QString winner;
    // Absent for the onlookers, which is not the same as an empty list. Test for a value before
    // going through the players.
    std::optional<QList<TRO_SideshowPlayerInfoVo>> info;
    QString startPlayerId;
    QString receivePlayerId;
    QStringList cards; ///< The other's hand.
    QString timeout;

    void Fields(JsonFields& f) override
    {
        f("winner", winner)("info", info)("startPlayerId", startPlayerId)("receivePlayerId", receivePlayerId);
        f("cards", cards)("timeout", timeout);
    }
};

struct TRO_SideshowChoiceRequestVo : MVK_SocketVo {
    bool accepted = false;

    // In the initializer the outer name is the member and the inner one the parameter. Without an
    // argument the request declines.
    explicit TRO_SideshowChoiceRequestVo(bool accepted = false)
        : accepted(accepted)
    {
    }
    void Fields(JsonFields& f) override { f("accepted", accepted); }
};

struct TRO_RaiseRequestVo : MVK_SocketVo {
    QString amount;

    // The amount goes out as the given text; nothing is checked or formatted here, and the default
    // is an empty text, not "0".
    explicit TRO_RaiseRequestVo(const QString& amount = {})
        : amount(amount)
    {
    }
    void Fields(JsonFields& f) override { f("amount", amount); }
};

struct TRO_PlayerEndInfoVo {
    QString playerId;
    // Starts at "0", so a player without a share reads as taking nothing, whereas the stack below
    // starts empty.
    QString amount = "0"; ///< What the player takes from the pot.
    QString playerAmount;
    // Absent when the message brings no hand, as distinct from a hand with no cards.
    std::optional<QStringList> handCards;
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;

    void Fields(JsonFields& f)
    {
        f("playerId", playerId)("amount", amount)("playerAmount", playerAmount)("handCards", handCards);
        f("playerCardsInfo", playerCardsInfo);
    }
};

struct TRO_RoundEndedResponseVo : MVK_SocketVo {
    QString potAmount;
    QString commonCard;
    // A list, because several players may share the pot of one round; the end of the game below
    // names a single winner.
    QStringList winners; ///< Player ids.
    QStringList winnerUserIds; ///< Their accounts.
    QList<TRO_PlayerEndInfoVo> playersEndInfo;

    void Fields(JsonFields& f) override
    {
        f("potAmount", potAmount)("commonCard", commonCard)("winners", winners)("winnerUserIds", winnerUserIds);
        f("playersEndInfo", playersEndInfo);
    }
};

struct TRO_GameEndedResponseVo : MVK_SocketVo {
    QString winner;
    QString amount;

    void Fields(JsonFields& f) override { f("winner", winner)("amount", amount); }
};

/// "leaveWaitingTableRes" and "checkIfJoinedRes".
struct TRO_StatusResponseVo : MVK_SocketVo {
    // False stands for "not joined" in one answer and "not left" in the other, so the matching
    // view offers a retry on false in the first and goes to the lobby only on true in the second.
    bool status = false;

    void Fields(JsonFields& f) override { f("status", status); }
};
struct TRO_LeaveWaitingTableResponseVo : TRO_StatusResponseVo { };
struct TRO_CheckIfJoinedResponseVo : TRO_StatusResponseVo { };

struct TRO_ForceReconnectRequestVo : MVK_SocketVo {
    QString tableId;

    void Fields(JsonFields& f) override { f("tableId", tableId); }
};

} // namespace ostrel::tresko

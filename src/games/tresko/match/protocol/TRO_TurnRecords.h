/*
 * Holds the messages that carry a round from the boot through the deal to each turn, bet and
 * reveal, and the request for a raise. Each record lists its JSON keys in Fields, next to the
 * members they belong to. Messages with the same content derive from one record without adding
 * anything, so they share its Fields yet remain separate types. The amounts are not parsed here;
 * the table record has members of the same names and does the arithmetic.
 */
#pragma once

#include "games/tresko/match/protocol/TRO_TableRecords.h"

namespace ostrel::tresko {

// A round's boot, deal and turns, and the bets placed in them. Amounts are decimal texts, times server times.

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

// Names the player whose turn it is and brings the values that the table's bet rules depend on:
// the chaal, the limit, the game state and the doubling flag.
struct TRO_TurnTimeoutResponseVo : MVK_SocketVo {
    QString playerId;
    QString timeout;
    QString playerAmount;
    QString potAmount;
    QString chaalAmount;
    QString limitAmount;
    QString gameStatus;
    // Starts false, which means the single chaal. With true and a chaal of "20", a player who has
    // seen his cards pays 40 if the limit allows.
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
// The four empty types let overloads and templates tell the messages apart. A field added to the
// base would appear in all of them.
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
// Has the same content as a chaal but its own type, so a handler can treat a raise differently.
struct TRO_RaiseResponseVo : TRO_ChaalResponseVo { };

// Repeats the chaal's fields and adds the side pot, without deriving from that record, so a change
// to one must be made in the other too.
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
    // While a player's list of this name is empty, GetCards reports the two other cards as
    // unknown.
    QStringList hiddenCards;
    bool chaalAfterSeen = false;

    void Fields(JsonFields& f) override { f("hiddenCards", hiddenCards)("chaalAfterSeen", chaalAfterSeen); }
};

struct TRO_RevealCardsResponseVo : MVK_SocketVo {
    QString chaalAmount;
    QString commonCard;
    // Optional, so that a missing hand differs from one with an empty category and no cards.
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;

    void Fields(JsonFields& f) override
    {
        f("chaalAmount", chaalAmount)("commonCard", commonCard)("playerCardsInfo", playerCardsInfo);
    }
};

struct TRO_RaiseRequestVo : MVK_SocketVo {
    QString amount;

    // Explicit, so a plain text does not turn into a request by accident. The amount is not
    // checked here; GetMinimumRaiseAmount and GetMaximumRaiseAmount on the table give its bounds.
    explicit TRO_RaiseRequestVo(const QString& amount = {})
        : amount(amount)
    {
    }
    void Fields(JsonFields& f) override { f("amount", amount); }
};

} // namespace ostrel::tresko

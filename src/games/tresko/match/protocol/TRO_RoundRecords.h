#pragma once

#include "games/tresko/match/protocol/TRO_TableRecords.h"

namespace ostrel::tresko {

// The end of a round and of the game. Amounts are decimal texts, times server times.

struct TRO_PlayerEndInfoVo {
    QString playerId;
    QString amount = "0"; ///< What the player takes from the pot.
    QString playerAmount;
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

/// "playerRebuy": the player's new stack.
struct TRO_RebuyResponseVo : MVK_SocketVo {
    QString playerId;
    QString amount;

    void Fields(JsonFields& f) override { f("playerId", playerId)("amount", amount); }
};

} // namespace ostrel::tresko

#pragma once

#include "games/tresko/match/protocol/TRO_TableRecords.h"

namespace ostrel::tresko {

// A side show: the ask, the answer and the outcome. Amounts are decimal texts, times server times.

struct TRO_SideshowStartResponseVo : MVK_SocketVo {
    QString startPlayerId;
    QString receivePlayerId;
    QString timeout;

    void Fields(JsonFields& f) override
    {
        f("startPlayerId", startPlayerId)("receivePlayerId", receivePlayerId)("timeout", timeout);
    }
};
struct TRO_SideshowRejectedResponseVo : TRO_SideshowStartResponseVo { };

struct TRO_SideshowPlayerInfoVo {
    QString id;
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;

    void Fields(JsonFields& f) { f("id", id)("playerCardsInfo", playerCardsInfo); }
};

/// "sideshowResult" to the two compared, and "sideshowAccepted", without `info`, to the rest.
struct TRO_SideshowResultResponseVo : MVK_SocketVo {
    QString winner;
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

    explicit TRO_SideshowChoiceRequestVo(bool accepted = false)
        : accepted(accepted)
    {
    }
    void Fields(JsonFields& f) override { f("accepted", accepted); }
};

} // namespace ostrel::tresko

#pragma once

#include "games/tresko/match/protocol/TRO_TableRecords.h"

namespace ostrel::tresko {

// Joining a table: the buy-in, the search and the questions around it. Amounts are decimal texts, times server times.

/// "joinTable": the chosen table type, its count always "0".
struct TRO_JoinTableRequestVo : MVK_SocketVo {
    TRO_TableTypeVo tableType;

    explicit TRO_JoinTableRequestVo(TRO_TableTypeVo chosen = {});
    void Fields(JsonFields& f) override { f("tableType", tableType); }
};

/// "buyInReq" and "rebuyReq".
struct TRO_BuyInRequestVo : MVK_SocketVo {
    QString playerId;
    QString currentAmount = "0";
    QString walletBalance = "0";
    QString timeout; ///< Empty for the first buy-in.

    bool IsRebuying() const { return !timeout.isEmpty(); }
    void Fields(JsonFields& f) override
    {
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
    explicit TRO_BuyInTableTypeVo(const TRO_TableTypeVo& type);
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

struct TRO_MatchingTimeoutVo : MVK_SocketVo {
    QString timeout;
    QString serverTime;

    void Fields(JsonFields& f) override { f("timeout", timeout)("serverTime", serverTime); }
};

/// "leaveWaitingTableRes" and "checkIfJoinedRes".
struct TRO_StatusResponseVo : MVK_SocketVo {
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

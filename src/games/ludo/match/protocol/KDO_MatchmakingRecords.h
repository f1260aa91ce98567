#pragma once

#include "core/extensions/MVK_StringExtensions.h"
#include "core/profile/DisplayName.h"
#include "core/socket/MVK_SocketVo.h"

namespace ostrel::ludo {

/// Sent as "joinTable".
struct KDO_FindTableReqVo : MVK_SocketVo {
    QString tableTypeId;

    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId); }
};

/// "tableTimeout".
struct KDO_TableTimeoutVo {
    QString timeout; ///< Server time.

    void Fields(JsonFields& f) { f("timeout", timeout); }
};

/// A player who waits for the same table.
struct KDO_UserDetails {
    QString name;
    std::optional<int> avatarIndex;
    QString userId;

    /// Plain text: escape it before it goes into markup.
    QString GetName() const { return DisplayName(name); }
    void Fields(JsonFields& f) { f("name", name)("avatarIndex", avatarIndex)("userId", userId); }
};

/// "usersJoinedTable".
struct KDO_NewUserJoinedVo {
    QList<KDO_UserDetails> usernames;

    void Fields(JsonFields& f) { f("usernames", usernames); }
};

/// One entry of "matchingTables": a search that others have under way.
struct KDO_OngoingGamesDetails {
    QString type;
    QString joinFee;
    QString timeout;

    float EntryAmount() const { return ToFloat(joinFee); }
    void Fields(JsonFields& f) { f("type", type)("joinFee", joinFee)("timeout", timeout); }
};

/// "leaveWaitingTableRes".
struct KDO_LeaveWaitingTableResVo {
    bool status = false;

    void Fields(JsonFields& f) { f("status", status); }
};

/// "reconnectedWaiting".
struct KDO_JoinWaitingReconnectResVo : MVK_SocketVo {
    QString timeout;
    QString type;
    QString winningAmount;
    QString betAmount;
    int roomSize = 0;

    void Fields(JsonFields& f) override
    {
        f("timeout", timeout)("type", type)("winningAmount", winningAmount);
        f("betAmount", betAmount)("roomSize", roomSize);
    }
};

} // namespace ostrel::ludo

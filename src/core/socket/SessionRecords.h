#pragma once

#include "core/socket/MVK_SocketVo.h"

namespace ostrel {

/// "forceLogout". `cause` is shown to the player.
struct MVK_ForceLogoutResponseVo : MVK_SocketVo {
    QString cause;

    void Fields(JsonFields& f) override { f("cause", cause); }
};

/// "matchMakingNotification".
struct MVK_MatchMakingNotificationResponseVo : MVK_SocketVo {
    QString deeplink;

    void Fields(JsonFields& f) override { f("deeplink", deeplink); }
};

/// "onlineUserCountRes".
struct MVK_OnlineUsersCountResponseVo : MVK_SocketVo {
    int count = 0;

    void Fields(JsonFields& f) override { f("count", count); }
};

/// "reconnectGame".
struct MVK_ReconnectResponseVo : MVK_SocketVo {
    bool isReconnected = false; ///< A game in progress is being resumed.

    void Fields(JsonFields& f) override { f("isReconnected", isReconnected); }
};

/// "exception": the server has refused a request.
struct MVK_SocketExceptionResponseVo : MVK_SocketVo {
    int code = 0;
    QString message;
    QString corId;
    QString tableId;
    QString cause; ///< The request's event, as "joinTable".

    void Fields(JsonFields& f) override
    {
        f("code", code)("message", message)("corId", corId)("tableId", tableId)("cause", cause);
    }
};

/// The client's own failure to connect.
struct MVK_SocketErrorResponseVo : MVK_SocketVo {
    QString message;

    void Fields(JsonFields& f) override { f("message", message); }
};

} // namespace ostrel

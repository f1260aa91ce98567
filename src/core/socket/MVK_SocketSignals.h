#pragma once

#include "core/socket/MVK_SocketVo.h"
#include "platform/signals/Signal.h"

namespace ostrel {

/// What all nine connections report. The envelope tells which one it was: `vo.IsLudo()`.
struct MVK_SocketSignals {
    /// The first time, and after every automatic reconnection.
    Signal<MVK_SocketVo> Connected;
    /// The connection's `IsActive` is still set when it was lost, and no longer when it was closed on purpose.
    Signal<MVK_SocketVo> Disconnected;
    /// A failed attempt to connect; the payload is `{"message": ...}`.
    Signal<MVK_SocketVo> Error;
    Signal<MVK_SocketVo> Exception;
    Signal<MVK_SocketVo> UsersCountReceived;
    Signal<MVK_SocketVo> ServerTimeReceived;
    /// From every connection but Ludo's, which has the next one.
    Signal<MVK_SocketVo> ReconnectGame;
    Signal<MVK_SocketVo> KDO_ReconnectGame;
    Signal<MVK_SocketVo> ForceLogout;
    Signal<MVK_SocketVo> MatchMakingNotification;
};

} // namespace ostrel

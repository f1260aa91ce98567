#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "platform/signals/Signal.h"

namespace ostrel::jinsor {

class JNS_GameSignals {
public:
    /// The player has tapped cash out.
    Signal<> HasMyPlayerRequestedCashout;
    Signal<> GetRoundHistory;
    Signal<MVK_BackendResponseVo> SetRoundHistory;

    /// The round's events as the connection hands them on.
    Signal<MVK_SocketVo> PlayerBet;
    Signal<MVK_SocketVo> RoundStarted;
    Signal<MVK_SocketVo> Fly;
    Signal<MVK_SocketVo> Cashout;
    Signal<MVK_SocketVo> Crash;
};

} // namespace ostrel::jinsor

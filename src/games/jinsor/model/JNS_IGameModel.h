#pragma once

#include "games/jinsor/protocol/JNS_ConfigResponseVo.h"
#include "games/jinsor/protocol/JNS_SocketRecords.h"

namespace ostrel::jinsor {

/// What the lobby, the round screen and the reconnect command share.
class JNS_IGameModel {
public:
    virtual ~JNS_IGameModel() = default;

    /// Set by the lobby.
    std::optional<JNS_ConfigResponseVo> Config;
    /// A round to restore, which the round screen shows when it opens.
    std::optional<JNS_ReconnectResponseVo> ReconnectResponseVo;
    /// One of `JNS_PlayerStatus`.
    QString PlayerState;
};

class JNS_GameModel : public JNS_IGameModel { };

} // namespace ostrel::jinsor

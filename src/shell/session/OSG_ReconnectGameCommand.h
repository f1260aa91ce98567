#pragma once

#include "core/commands/MVK_Command.h"
#include "core/socket/MVK_SocketVo.h"

namespace ostrel::shell {

/// "reconnectGame" on the shell's connection.
struct OSG_ReconnectSocketResponseVo : MVK_SocketVo {
    bool isReconnected = false; ///< The server holds a game in progress for this player.
    QString game; ///< One of MVK_GameIDs.

    void Fields(JsonFields& f) override { f("isReconnected", isReconnected)("game", game); }
};

/// Leads a player back into a game in progress, by a deep link to it.
class OSG_ReconnectGameCommand : public MVK_Command {
public:
    void Execute() override;
};

} // namespace ostrel::shell

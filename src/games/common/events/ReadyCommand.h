#pragma once

#include "core/commands/MVK_Command.h"
#include "games/common/events/TableIdVo.h"

namespace ostrel::games {

class GameConnection;

/// The base of a command that tells the server that its table can start: "readyToStart" goes out every three seconds
/// until it is acknowledged, four times at most.
class ReadyCommand : public MVK_Command {
protected:
    /// Retains the command until the handshake is over. Without a table it fails. The game's own record goes out. The
    /// acknowledgement is heard through `gameConnection`, so a retry of the connection meanwhile does not lose it.
    void SendReady(GameConnection& gameConnection, std::shared_ptr<const TableIdVo> readyRequest);

private:
    Routine SendReadyToStart();
    void ReadyToStartAck(const MVK_SocketVo& event);
    void End();

    GameConnection* readyConnection = nullptr;
    std::shared_ptr<const TableIdVo> request;
};

} // namespace ostrel::games

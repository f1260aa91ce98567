#pragma once

#include "core/commands/MVK_Command.h"
#include "games/common/events/TableIdVo.h"

namespace ostrel {
class MVK_ISocketConnection;
} // namespace ostrel

namespace ostrel::games {

/// The base of a command that tells the server that its table can start: "readyToStart" goes out every three seconds
/// until it is acknowledged, four times at most.
class ReadyCommand : public MVK_Command {
protected:
    /// Retains the command until the handshake is over. Without a table it fails. The game's own record goes out.
    void SendReady(MVK_ISocketConnection& gameConnection, std::shared_ptr<const TableIdVo> readyRequest);

private:
    Routine SendReadyToStart();
    void ReadyToStartAck(const MVK_SocketVo& event);
    void End();

    MVK_ISocketConnection* connection = nullptr;
    std::shared_ptr<const TableIdVo> request;
};

} // namespace ostrel::games

#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel {
class MVK_ISocketConnection;
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::games {

/// The base of a command that tells the server that its table can start: "readyToStart" goes out every three seconds
/// until it is acknowledged, four times at most.
class ReadyCommand : public MVK_Command {
protected:
    /// Retains the command until the handshake is over. Without a table it fails.
    void SendReady(MVK_ISocketConnection& gameConnection, const QString& readyTableId);

private:
    Routine SendReadyToStart();
    void ReadyToStartAck(const MVK_SocketVo& event);
    void End();

    MVK_ISocketConnection* connection = nullptr;
    QString tableId;
};

} // namespace ostrel::games

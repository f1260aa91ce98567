#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel {
class MVK_ISocketConnection;
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::services {

/// Connects a game's socket or, in the sequence of LoggedIn, the shell's, and waits until it is up.
class MVK_ConnectSocketCommand : public MVK_Command {
public:
    void Execute() override;
    void Retain() override;
    void Release() override;
    void OnRetry() override;
    void OnCancel() override;

private:
    void AddListeners();
    void RemoveListeners();
    void OnConnected(const MVK_SocketVo& socketVo);
    void OnError(const MVK_SocketVo& socketVo);
    bool IsOwn(const MVK_SocketVo& socketVo) const;

    QString socketID;
    MVK_ISocketConnection* connection = nullptr;
};

} // namespace ostrel::services

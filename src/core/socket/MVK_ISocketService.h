#pragma once

#include "core/socket/MVK_ISocketConnection.h"

namespace ostrel {

struct MVK_SocketUrls;

/// The nine connections, which live for the whole run.
class MVK_ISocketService {
public:
    virtual ~MVK_ISocketService() = default;

    /// The shell's.
    virtual MVK_ISocketConnection& ZidureZizuv() = 0;
    virtual MVK_ISocketConnection& Ludo() = 0;
    virtual MVK_ISocketConnection& Tresko() = 0;
    virtual MVK_ISocketConnection& Callbreak() = 0;
    virtual MVK_ISocketConnection& SnakesAndLadders() = 0;
    virtual MVK_ISocketConnection& MegaTournament() = 0;
    virtual MVK_ISocketConnection& Rummy() = 0;
    virtual MVK_ISocketConnection& Jinsor() = 0;
    virtual MVK_ISocketConnection& HandCricket() = 0;

    virtual void Initialize(const MVK_SocketUrls& socketUrls, bool isMaintenanceBypass,
                            const QString& maintenanceBypassKey) = 0;
    /// Closes the games' connections, and with the flag the shell's too.
    virtual void Disconnect(bool disconnectMainSocket) = 0;
    /// Ignores case; null for an unknown identifier.
    virtual MVK_ISocketConnection* GetSocketConnectionByID(const QString& socketID) = 0;
    /// Null while no game's connection is active.
    virtual MVK_ISocketConnection* GetActiveGameSocketConnection() = 0;
    /// Whether the shell is connected, and the active game too if there is one.
    virtual bool IsConnected() = 0;
    virtual bool IsDisconnected() = 0;
};

} // namespace ostrel

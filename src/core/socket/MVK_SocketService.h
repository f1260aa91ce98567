/*
 * Holds the shell's connection and the eight games', and hands each out by reference through its
 * own accessor. Lookups by ID or by activity go over the same objects and return pointers to them,
 * which callers must not delete.
 */
#pragma once

#include "core/socket/MVK_ISocketService.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class MVK_SocketService : public MVK_ISocketService, public Service {
public:
    MVK_ISocketConnection& ZidureZizuv() override { return *zidureZizuv; }
    MVK_ISocketConnection& Ludo() override { return *ludo; }
    MVK_ISocketConnection& Tresko() override { return *tresko; }
    MVK_ISocketConnection& Callbreak() override { return *callbreak; }
    MVK_ISocketConnection& SnakesAndLadders() override { return *snakesAndLadders; }
    MVK_ISocketConnection& MegaTournament() override { return *megaTournament; }
    MVK_ISocketConnection& Rummy() override { return *rummy; }
    MVK_ISocketConnection& Jinsor() override { return *jinsor; }
    MVK_ISocketConnection& HandCricket() override { return *handCricket; }

    void Initialize(const MVK_SocketUrls& socketUrls, bool isMaintenanceBypass,
                    const QString& maintenanceBypassKey) override;
    void Disconnect(bool disconnectMainSocket) override;
    MVK_ISocketConnection* GetSocketConnectionByID(const QString& socketID) override;
    MVK_ISocketConnection* GetActiveGameSocketConnection() override;
    bool IsConnected() override;
    bool IsDisconnected() override;

private:
    // Shared by IsConnected and IsDisconnected; `operation` only names the caller in the log.
    bool AreAllConnected(const char* operation);

    // These share one interface type, and Initialize relies on each being an object of its own: a
    // shared one would keep only the last ID and URL.
    Inject<MVK_ISocketConnection> zidureZizuv{this};
    Inject<MVK_ISocketConnection> ludo{this};
    Inject<MVK_ISocketConnection> tresko{this};
    Inject<MVK_ISocketConnection> callbreak{this};
    Inject<MVK_ISocketConnection> snakesAndLadders{this};
    Inject<MVK_ISocketConnection> megaTournament{this};
    Inject<MVK_ISocketConnection> rummy{this};
    Inject<MVK_ISocketConnection> jinsor{this};
    Inject<MVK_ISocketConnection> handCricket{this};
    // Points to the injected games above without owning them; the shell's connection is left out.
    QList<MVK_ISocketConnection*> gameSocketConnections;
};

} // namespace ostrel

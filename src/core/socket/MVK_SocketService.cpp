/*
 * Gives each connection its ID and URL, then answers questions about them as a group. The shell's
 * connection is handled by itself, while the games' are searched and closed through one list that
 * Initialize fills. Until then that list is empty, so no game is found or closed.
 */
#include "core/socket/MVK_SocketService.h"

#include "core/build/MVK_BuildConfig.h"
#include "core/build/MVK_Constants.h"
#include "core/logging/MVK_Debug.h"

namespace ostrel {

void MVK_SocketService::Initialize(const MVK_SocketUrls& socketUrls, bool isMaintenanceBypass,
                                   const QString& maintenanceBypassKey)
{
    // Returns the connection's address, so that the list below is built in the same step.
    const auto initialize = [&](MVK_ISocketConnection& connection, const QString& id, const QString& url) {
        connection.Initialize(id, url, isMaintenanceBypass, maintenanceBypassKey);
        return &connection;
    };
    initialize(*zidureZizuv, MVK_GameIDs::OSTREL_GAMES, socketUrls.zidureZizuvUrl);
    // Assigned as a whole, so a second Initialize does not add the games twice. Should several be
    // active, the order here decides which one GetActiveGameSocketConnection returns.
    gameSocketConnections = {
        initialize(*ludo, MVK_GameIDs::LUDO, socketUrls.ludoUrl),
        initialize(*tresko, MVK_GameIDs::TRESKO, socketUrls.treskoUrl),
        initialize(*callbreak, MVK_GameIDs::CALLBREAK, socketUrls.callbreakUrl),
        initialize(*snakesAndLadders, MVK_GameIDs::SNAKES_AND_LADDERS, socketUrls.snakesAndLaddersUrl),
        initialize(*megaTournament, MVK_GameIDs::MEGA_LUDO, socketUrls.megaTournamentUrl),
        initialize(*rummy, MVK_GameIDs::RUMMY, socketUrls.rummyUrl),
        initialize(*jinsor, MVK_GameIDs::JINSOR, socketUrls.jinsorUrl),
        initialize(*handCricket, MVK_GameIDs::HAND_CRICKET, socketUrls.handCricketUrl),
    };
}

void MVK_SocketService::Disconnect(bool disconnectMainSocket)
{
    if (disconnectMainSocket)
        zidureZizuv->Disconnect();
    // Games that are not active answer with false and a warning, which needs no handling here.
    for (MVK_ISocketConnection* game : std::as_const(gameSocketConnections))
        game->Disconnect();
}

MVK_ISocketConnection* MVK_SocketService::GetSocketConnectionByID(const QString& socketID)
{
    if (zidureZizuv->IsEquals(socketID))
        return zidureZizuv.Get();
    const auto game = std::ranges::find_if(gameSocketConnections, [&](auto* each) { return each->IsEquals(socketID); });
    return game == gameSocketConnections.end() ? nullptr : *game;
}

MVK_ISocketConnection* MVK_SocketService::GetActiveGameSocketConnection()
{
    // Asks for active, not connected, so a game whose connection is lost is still found and makes
    // IsConnected false.
    const auto game = std::ranges::find_if(gameSocketConnections, &MVK_ISocketConnection::IsActive);
    return game == gameSocketConnections.end() ? nullptr : *game;
}

bool MVK_SocketService::IsConnected()
{
    return AreAllConnected("IsConnected");
}

// The exact opposite of IsConnected, so one side being down is enough: with the shell up and the
// active game lost, this is true.
bool MVK_SocketService::IsDisconnected()
{
    return !AreAllConnected("IsDisconnected");
}

bool MVK_SocketService::AreAllConnected(const char* operation)
{
    const MVK_ISocketConnection* game = GetActiveGameSocketConnection();
    if (game)
        MVK_Debug::LogFormat("<MVK_SocketService/{0}/> ActiveGameSocketConnection: {1}", operation, game->SocketID());
    return zidureZizuv->IsConnected() && (!game || game->IsConnected());
}

} // namespace ostrel

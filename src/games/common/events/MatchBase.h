#pragma once

#include "core/logging/MVK_Debug.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/events/TableIdVo.h"

namespace ostrel::games {

/// What every command and mediator of a match needs: the game's connection, requests for the current table, and the
/// way back to the lobby. The game answers the five questions below.
///
///     template <class Base>
///     class MT_GameActor : public games::MatchBase<Base> { ... };
///     using MT_GameCommand = MT_GameActor<MVK_Command>;
template <class Base>
class MatchBase : public Base {
protected:
    virtual QString SocketID() const = 0;
    /// The current table's id, empty while there is none.
    virtual QString TableId() const = 0;
    /// The request whose answer is the table's last event.
    virtual QString LastEventRequest() const = 0;
    /// Tells the match that it ends, which unloads its scene.
    virtual void CloseGame() = 0;
    virtual QString LobbyScreen() const = 0;

    MVK_ISocketConnection& Connection() const { return connection.Socket(); }

    void SendForTable(const QString& event) const { Connection().Send(event, TableIdVo(TableId())); }

    void RequestLastEvent() const
    {
        SendForTable(LastEventRequest());
        MVK_Debug::Log("Last event requested for table ID" + TableId());
    }

    void CloseGameToLobby()
    {
        CloseGame();
        this->OpenScreen(LobbyScreen());
    }

    GameConnection connection{this, [this] { return SocketID(); }};
};

} // namespace ostrel::games

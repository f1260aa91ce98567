/*
 * Keeps a list of what its holder listens to on one socket connection. Relay and the Listen
 * templates go through Keep, which stores an entry and adds it at once only when the socket is
 * active; AddAgain puts the whole list back after each connect. ListenOwn stays outside the list,
 * since it hears shared signals.
 */
#include "games/common/connection/GameConnection.h"

#include "core/logging/MVK_Debug.h"
#include "platform/text/Format.h"

namespace ostrel::games {

// Throws when the service knows no connection by the ID, so the connection must exist before an
// event is listened to or sent.
MVK_ISocketConnection& GameConnection::Socket() const
{
    const QString id = socketID();
    MVK_ISocketConnection* connection = socketService->GetSocketConnectionByID(id);
    if (!connection)
        throw std::logic_error(Format("There is no connection '{0}'", id).toStdString());
    return *connection;
}

bool GameConnection::IsOwn(const MVK_SocketVo& event) const
{
    return event.socketID.compare(socketID(), Qt::CaseInsensitive) == 0;
}

void GameConnection::Relay(const QList<std::pair<QString, Signal<MVK_SocketVo>*>>& relays)
{
    for (const auto& [event, signal] : relays)
        Keep(event, {}, [signal](const MVK_SocketVo& payload) { signal->Dispatch(payload); });
}

void GameConnection::Keep(const QString& event, const SignalBase::Key& key, Call call)
{
    WatchConnects();
    // Only a method has a target in its key: the same method on the same event is kept once, while
    // lambdas and relays pile up.
    const auto isSame = [&](const Kept& old) { return key.target && old.event == event && old.key == key; };
    if (std::ranges::any_of(kept, isSame))
        return;
    kept.append({event, key, std::move(call)});
    // Before the first connect the connection keeps nothing; the connect adds it.
    if (Socket().IsActive())
        Add(kept.last());
}

void GameConnection::Add(const Kept& entry)
{
    Socket().AddListener(entry.event, this, [holder = holder, call = entry.call](const MVK_SocketVo& event) {
        if (holder.IsAlive())
            call(event);
    });
}

void GameConnection::StopListening(const QString& event)
{
    if (kept.removeIf([&](const Kept& old) { return old.event == event; }) > 0 && Socket().IsActive())
        Socket().RemoveListener(event, this);
}

void GameConnection::WatchConnects()
{
    if (std::exchange(watching, true))
        return;
    Owner::Listen(socketSignals->Connected, this, &GameConnection::AddAgain);
}

void GameConnection::AddAgain(const MVK_SocketVo& event)
{
    if (!holder.IsAlive() || !IsOwn(event))
        return;
    QStringList events;
    for (const Kept& entry : std::as_const(kept)) {
        if (!events.contains(entry.event))
            events.append(entry.event);
    }
    // Each event is cleared before the first entry is added: clearing inside the second loop would
    // drop listeners just added for the same event.
    for (const QString& name : std::as_const(events))
        Socket().RemoveListener(name, this);
    for (const Kept& entry : std::as_const(kept))
        Add(entry);
}

} // namespace ostrel::games

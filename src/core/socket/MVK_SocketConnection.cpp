/*
 * Runs one Socket.IO connection on top of SocketIoClient: Connect builds a client from the stored
 * settings, wires its signals to private methods and opens it, and Disconnect destroys it.
 * Requests leave through Send; events come in through Receive, which hands them to the listeners
 * kept by event name. While connected, the class also listens to itself for a few common events
 * and passes them on through the shared MVK_SocketSignals. Initialize has to come before Connect,
 * and listeners are added after Connect.
 */
#include "core/socket/MVK_SocketConnection.h"

#include "core/logging/MVK_Debug.h"
#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "platform/net/SocketIoClient.h"
#include "platform/signals/Log.h"

namespace ostrel {

using namespace MVK_SocketConstants;

namespace {

/// The connection's state follows this namespace; events are heard on the other one.
const QString RootNamespace = "/";

} // namespace

MVK_SocketConnection::MVK_SocketConnection() = default;
MVK_SocketConnection::~MVK_SocketConnection() = default;

void MVK_SocketConnection::Initialize(const QString& id, const QString& url, bool isBypass, const QString& bypassKey)
{
    socketID = id;
    socketUrl = url;
    isMaintenanceBypass = isBypass;
    maintenanceBypassKey = bypassKey;
}

bool MVK_SocketConnection::IsEquals(const QString& id) const
{
    return socketID.compare(id, Qt::CaseInsensitive) == 0;
}

bool MVK_SocketConnection::Connect(const QString& authToken)
{
    if (socketManager) {
        MVK_Debug::LogWarningFormat("<MVK_SocketConnection/Connect/{0}> Already connected to '{1}'!", socketID,
                                    socketUrl);
        return false;
    }

    // The token is fixed into the client here: "abc" is sent as `Authorization: Bearer abc`. A new
    // token therefore needs a new client, which is what Reconnect gives.
    SocketIoClient::Settings settings{
        .url = socketUrl,
        .headers = {{AUTHORIZATION_KEY, Format(AUTHORIZATION_VALUE, authToken)}},
        .namespaces = {RootNamespace, SOCKET_NAMESPACE},
    };
    if (isMaintenanceBypass)
        settings.headers.emplaceBack(MAINTENANCE_BYPASS_KEY, maintenanceBypassKey);
    socketManager = std::make_unique<SocketIoClient>(std::move(settings), *traffic);
    // Wired before Open, so that no early event is missed.
    Listen(socketManager->Connected, &MVK_SocketConnection::OnConnected);
    Listen(socketManager->Disconnected, &MVK_SocketConnection::OnDisconnected);
    Listen(socketManager->Failed, &MVK_SocketConnection::OnSocketError);
    Listen(socketManager->EventReceived, &MVK_SocketConnection::Receive);

    MVK_Debug::LogFormat("<MVK_SocketConnection/Connect/{0}> Connecting to '{1}'", socketID, socketUrl);
    socketManager->Open();
    isActive = true;
    return true;
}

bool MVK_SocketConnection::Disconnect()
{
    if (!isActive) {
        MVK_Debug::LogWarningFormat("<MVK_SocketConnection/Disconnect/{0}> Already disconnected!", socketID);
        return false;
    }

    MVK_Debug::LogFormat("<MVK_SocketConnection/Disconnect/{0}> Disconnecting from '{1}'", socketID, socketUrl);
    // Cleared before OnDisconnected dispatches, so that receivers can tell this close from a lost
    // connection.
    isActive = false;
    // Called directly, since the client is destroyed next. A connection already lost, or never
    // made, dispatches nothing here. This also runs before the table is cleared, or RemoveListener
    // would warn of each built-in event.
    if (isConnected)
        OnDisconnected(RootNamespace);
    socketManager.reset();
    responseToListenersDictionary.clear();
    return true;
}

// Clears the listener table on the way, so callers add theirs again afterwards; the built-in ones
// come back with OnConnected.
bool MVK_SocketConnection::Reconnect(const QString& authToken)
{
    return Disconnect() && Connect(authToken);
}

void MVK_SocketConnection::Send(const QString& event, const MVK_SocketVo& record)
{
    if (!isConnected) {
        MVK_Debug::LogWarningFormat(
            "<MVK_SocketConnection/Send/{0}> Unable to send '{1}' as the socket is not yet connected!", socketID,
            event);
        return;
    }

    const QString text = record.ToJson();
    if (!ignoredLogsList.contains(event))
        MVK_Debug::LogFormat("<MVK_SocketConnection/Send/{0}> [REQ] '{1}' > {2}", socketID, event, text);
    // Servers expect the request on both namespaces, and as a text even when it is empty.
    const Json argument = text.isNull() ? Json("") : Json(text);
    socketManager->Emit(RootNamespace, event, argument);
    socketManager->Emit(SOCKET_NAMESPACE, event, argument);
}

void MVK_SocketConnection::IgnoreLogs(const QString& event)
{
    ignoredLogsList.insert(event);
}

void MVK_SocketConnection::Add(const QString& event, Listener listener)
{
    if (!socketManager) {
        MVK_Debug::LogWarningFormat(
            "<MVK_SocketConnection/AddListener/{0}> Unable to add listener '{1}' as the socket does not exist!",
            socketID, event);
        return;
    }

    QList<Listener>& listeners = responseToListenersDictionary[event];
    listeners.removeIf([](const Listener& old) { return !old.owner.IsAlive(); });
    // Lambdas come with an empty key, whose target is null. Without that test a second lambda
    // could count as a duplicate of the first.
    const auto isSameMethod = [&](const Listener& old) { return old.method.target && old.method == listener.method; };
    if (std::ranges::any_of(listeners, isSameMethod))
        return;
    MVK_Debug::LogFormat(listeners.isEmpty() ? "<MVK_SocketConnection/AddListener/{0}> Listening for '{1}'"
                                             : "<MVK_SocketConnection/AddListener/{0}> Listening to '{1}'",
                         socketID, event);
    listeners.append(std::move(listener));
}

void MVK_SocketConnection::Remove(const QString& event, const Lifetime& owner,
                                  const std::optional<SignalBase::Key>& method)
{
    const auto listeners = responseToListenersDictionary.find(event);
    if (listeners == responseToListenersDictionary.end()) {
        MVK_Debug::LogWarningFormat("<MVK_SocketConnection/RemoveListener/{0}> Listener not found for '{1}'", socketID,
                                    event);
        return;
    }

    MVK_Debug::LogFormat("<MVK_SocketConnection/RemoveListener/{0}> Listener removed for '{1}'", socketID, event);
    listeners->removeIf([&](const Listener& old) { return old.owner == owner && (!method || old.method == *method); });
    // An emptied list goes too, so that a later removal for this event is reported as not found.
    if (listeners->isEmpty())
        responseToListenersDictionary.erase(listeners);
}

void MVK_SocketConnection::OnConnected(const QString& space)
{
    // The client joins two namespaces and names the one concerned; counting only the root one
    // gives one Connected per connection, not two.
    if (space != RootNamespace)
        return;
    MVK_Debug::LogFormat("<MVK_SocketConnection/OnConnected/{0}> Connected to '{1}'", socketID, socketUrl);
    // Set before the dispatch, so that a receiver of Connected can already Send.
    isConnected = true;
    socketSignals->Connected.Dispatch(MVK_SocketVo(socketID));
    for (const auto& [event, handler] : BuiltInListeners())
        AddListener(event, this, handler);
}

// Reached from the client's signal when the connection is lost, and from Disconnect when it is
// closed on purpose. Only the built-in listeners are removed here.
void MVK_SocketConnection::OnDisconnected(const QString& space)
{
    if (space != RootNamespace)
        return;
    MVK_Debug::LogFormat("<MVK_SocketConnection/OnDisconnected/{0}> Disconnected from '{1}'", socketID, socketUrl);
    isConnected = false;
    socketSignals->Disconnected.Dispatch(MVK_SocketVo(socketID));
    for (const auto& [event, handler] : BuiltInListeners())
        RemoveListener(event, this, handler);
}

// Leaves isConnected as it is. Going through Json escapes quotes in the message, so receivers get
// a payload that parses.
void MVK_SocketConnection::OnSocketError(const QString& message)
{
    MVK_Debug::LogErrorFormat("<MVK_SocketConnection/OnSocketError/{0}> {1}", socketID, message);
    socketSignals->Error.Dispatch(MVK_SocketVo(socketID, Json{{ERROR_MESSAGE_KEY, message}}.Dump()));
}

void MVK_SocketConnection::Receive(const QString& space, const QString& event, const Json& argument,
                                   const QString& text)
{
    // A copy, so that what the listeners add or remove takes effect from the next event.
    const QList<Listener> listeners = responseToListenersDictionary.value(event);
    // Events on the root namespace, and those nobody listens to, end here without a log line.
    if (space != SOCKET_NAMESPACE || listeners.isEmpty())
        return;

    // One envelope serves all listeners; Received also remembers the parsed argument, so their
    // Payload calls need not parse the text again.
    const MVK_SocketVo vo = MVK_SocketVo::Received(socketID, argument, text);
    if (!ignoredLogsList.contains(event)) {
        // "<MVK_SocketConnection/Receive/{0}> [RES] '{1}' < {2}", put together at once, as it comes with every event.
        QString line;
        // The fixed pieces take 30 + 9 + 4 = 43 characters, so 64 leaves room to spare and the
        // appends need no second allocation.
        line.reserve(64 + socketID.size() + event.size() + vo.rawData.size());
        line.append(u"<MVK_SocketConnection/Receive/").append(socketID).append(u"> [RES] '").append(event);
        MVK_Debug::Log(line.append(u"' < ").append(vo.rawData));
    }
    const auto where = [&] { return Format("MVK_SocketConnection/Receive/{0}/{1}", socketID, event); };
    for (const Listener& listener : listeners) {
        // Asked again for each one, as an earlier listener may have ended the owner of a later
        // one, which the copied list still holds.
        if (listener.owner.IsAlive())
            Log::Contain(where, [&] { listener.call(vo); });
    }
}

// One table for OnConnected and OnDisconnected, so that what is added is also removed. A further
// built-in event needs a row here and its handler.
QList<std::pair<QString, MVK_SocketConnection::Handler>> MVK_SocketConnection::BuiltInListeners()
{
    using namespace MVK_ResponseEndpoints;
    return {
        {EXCEPTION, &MVK_SocketConnection::OnSocketException},
        {USERS_COUNT, &MVK_SocketConnection::OnUsersCount},
        {SERVER_TIME, &MVK_SocketConnection::OnServerTime},
        {RECONNECT_GAME, &MVK_SocketConnection::OnReconnectGame},
        {FORCE_LOGOUT, &MVK_SocketConnection::OnForceLogout},
        {MATCHMAKING_NOTIFICATION, &MVK_SocketConnection::OnMatchMakingNotification},
    };
}

void MVK_SocketConnection::OnSocketException(const MVK_SocketVo& vo)
{
    MVK_Debug::LogErrorFormat("<MVK_SocketConnection/OnSocketException/{0}> {1}", socketID, vo.rawData);
    socketSignals->Exception.Dispatch(vo);
}

void MVK_SocketConnection::OnUsersCount(const MVK_SocketVo& vo)
{
    // An answer that gives no record leaves the old count and dispatches nothing. Otherwise the
    // count is stored first, so that UsersCount() is up to date for receivers.
    const auto users = ReadEvent<MVK_OnlineUsersCountResponseVo>(vo);
    if (!users)
        return;
    usersCount = users->count;
    socketSignals->UsersCountReceived.Dispatch(vo);
}

void MVK_SocketConnection::OnServerTime(const MVK_SocketVo& vo)
{
    socketSignals->ServerTimeReceived.Dispatch(vo);
}

// IsLudo compares with case, unlike IsEquals, so the ID given to Initialize must match
// MVK_GameIDs::LUDO exactly.
void MVK_SocketConnection::OnReconnectGame(const MVK_SocketVo& vo)
{
    (vo.IsLudo() ? socketSignals->KDO_ReconnectGame : socketSignals->ReconnectGame).Dispatch(vo);
}

// Only passes the order on; the connection stays open until someone calls Disconnect.
void MVK_SocketConnection::OnForceLogout(const MVK_SocketVo& vo)
{
    socketSignals->ForceLogout.Dispatch(vo);
}

void MVK_SocketConnection::OnMatchMakingNotification(const MVK_SocketVo& vo)
{
    socketSignals->MatchMakingNotification.Dispatch(vo);
}

} // namespace ostrel

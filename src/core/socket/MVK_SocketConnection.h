/*
 * Holds the state of one connection: its settings, the client that exists from Connect to
 * Disconnect, and the listeners by event name. The client's signals arrive in OnConnected,
 * OnDisconnected, OnSocketError and Receive, and Receive calls the handlers that take an
 * MVK_SocketVo like any other listener.
 */
#pragma once

#include "core/socket/MVK_ISocketConnection.h"
#include "platform/injection/Inject.h"

#include <QHash>
#include <QSet>

namespace ostrel {

class SocketIoClient;
struct MVK_SocketSignals;
struct NetworkTraffic;

class MVK_SocketConnection : public MVK_ISocketConnection, public Service {
public:
    // Defined in the .cpp, where SocketIoClient is complete; unique_ptr cannot delete a type that
    // is only declared.
    MVK_SocketConnection();
    ~MVK_SocketConnection() override;

    QString SocketID() const override { return socketID; }
    bool IsActive() const override { return isActive; }
    bool IsConnected() const override { return isConnected; }
    int UsersCount() const override { return usersCount; }

    void Initialize(const QString& id, const QString& url, bool isBypass, const QString& bypassKey) override;
    bool IsEquals(const QString& id) const override;
    bool Connect(const QString& authToken) override;
    bool Disconnect() override;
    bool Reconnect(const QString& authToken) override;
    void Send(const QString& event, const MVK_SocketVo& record) override;
    void IgnoreLogs(const QString& event) override;

private:
    using Handler = void (MVK_SocketConnection::*)(const MVK_SocketVo&);
    static QList<std::pair<QString, Handler>> BuiltInListeners();

    // Callers come through the base's AddListener and RemoveListener templates, which build the
    // Listener and its key.
    void Add(const QString& event, Listener listener) override;
    void Remove(const QString& event, const Lifetime& owner, const std::optional<SignalBase::Key>& method) override;

    void OnConnected(const QString& space);
    void OnDisconnected(const QString& space);
    void OnSocketError(const QString& message);
    void Receive(const QString& space, const QString& event, const Json& argument, const QString& text);

    void OnSocketException(const MVK_SocketVo& vo);
    void OnUsersCount(const MVK_SocketVo& vo);
    void OnServerTime(const MVK_SocketVo& vo);
    void OnReconnectGame(const MVK_SocketVo& vo);
    void OnForceLogout(const MVK_SocketVo& vo);
    void OnMatchMakingNotification(const MVK_SocketVo& vo);

    Inject<MVK_SocketSignals> socketSignals{this};
    Inject<NetworkTraffic> traffic{this};

    // At rest, this and isConnected read false/false when closed, true/false while connecting or
    // after a loss, and true/true when up.
    bool isActive = false;
    bool isConnected = false;
    // 0 until the first readable count arrives; a disconnect does not reset it.
    int usersCount = 0;
    bool isMaintenanceBypass = false;
    QString socketID;
    QString socketUrl;
    QString maintenanceBypassKey;
    std::unique_ptr<SocketIoClient> socketManager;
    // May still hold listeners whose owner has ended, until the next Add for the same event;
    // Receive skips them.
    QHash<QString, QList<Listener>> responseToListenersDictionary;
    QSet<QString> ignoredLogsList;
};

} // namespace ostrel

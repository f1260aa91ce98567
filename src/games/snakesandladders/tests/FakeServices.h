#pragma once

#include "core/socket/MVK_ISocketService.h"
#include "support/SilentServices.h"

namespace ostrel::snakesandladders {

/// One connection for every game, which is active from the start, delivers what a test hands it and keeps what is
/// sent.
class FakeConnection : public MVK_ISocketConnection {
public:
    QString SocketID() const override { return id; }
    bool IsActive() const override { return true; }
    bool IsConnected() const override { return true; }
    int UsersCount() const override { return 0; }
    void Initialize(const QString&, const QString&, bool, const QString&) override { }
    bool IsEquals(const QString& socketID) const override { return socketID.compare(id, Qt::CaseInsensitive) == 0; }
    bool Connect(const QString&) override { return false; }
    bool Disconnect() override { return false; }
    bool Reconnect(const QString&) override { return false; }
    void Send(const QString& event, const MVK_SocketVo& record) override { sent.append({event, record.ToJson()}); }
    void IgnoreLogs(const QString&) override { }

    /// Hands the event to its listeners, as the server would.
    void Deliver(const QString& event, const QString& json)
    {
        const MVK_SocketVo envelope(id, json);
        for (const Listener& listener : QList(listeners.value(event))) {
            if (listener.owner.IsAlive())
                listener.call(envelope);
        }
    }

    QString id = "SnakesAndLadders";
    QList<std::pair<QString, QString>> sent;

protected:
    void Add(const QString& event, Listener listener) override { listeners[event].append(std::move(listener)); }
    void Remove(const QString& event, const Lifetime& owner, const std::optional<SignalBase::Key>& method) override
    {
        listeners[event].removeIf([&](const Listener& listener) {
            return listener.owner == owner && (!method || listener.method == *method);
        });
    }

private:
    QHash<QString, QList<Listener>> listeners;
};

class FakeSocketService : public MVK_ISocketService {
public:
    MVK_ISocketConnection& ZidureZizuv() override { return connection; }
    MVK_ISocketConnection& Ludo() override { return connection; }
    MVK_ISocketConnection& Tresko() override { return connection; }
    MVK_ISocketConnection& Callbreak() override { return connection; }
    MVK_ISocketConnection& SnakesAndLadders() override { return connection; }
    MVK_ISocketConnection& MegaTournament() override { return connection; }
    MVK_ISocketConnection& Rummy() override { return connection; }
    MVK_ISocketConnection& Jinsor() override { return connection; }
    MVK_ISocketConnection& HandCricket() override { return connection; }
    void Initialize(const MVK_SocketUrls&, bool, const QString&) override { }
    void Disconnect(bool) override { }
    MVK_ISocketConnection* GetSocketConnectionByID(const QString&) override { return &connection; }
    MVK_ISocketConnection* GetActiveGameSocketConnection() override { return &connection; }
    bool IsConnected() override { return true; }
    bool IsDisconnected() override { return false; }

    FakeConnection connection;
};

/// Each key's text is "[key]", so that a test sees which one was shown.
inline std::shared_ptr<test::SilentTexts> KeyTexts()
{
    return std::make_shared<test::SilentTexts>([](const QString& key) { return '[' + key + ']'; });
}

} // namespace ostrel::snakesandladders

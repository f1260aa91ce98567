#pragma once

#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "platform/injection/Inject.h"

namespace ostrel::games {

/// A game's connection as its binder, screens and commands hear it. Closing a connection, which a retry does too,
/// forgets every listener on it; what is listened to here is added again after every connect, so that a game whose
/// connection came up late is not deaf.
///
///     games::GameConnection connection{this, MVK_GameIDs::LUDO};
///     connection.Relay({{"tournamentChanged", &gameSignals->RefreshTournamentUI}});
///     connection.Listen("joinTableRes", this, &Self::OnJoined);
///     connection.ListenOwn(socketSignals->Exception, this, &Self::OnException);
///
/// Its listeners end with the holder, and are not called once the holder's life has ended.
class GameConnection : Owner {
public:
    template <class Holder>
    GameConnection(Holder* holder, QString socketID)
        : GameConnection(holder, [socketID] { return socketID; })
    {
    }
    /// For a holder that names its game only once it is made.
    template <class Holder>
    GameConnection(Holder* holder, std::function<QString()> socketID)
        : holder(holder->GetLifetime())
        , socketService(holder)
        , socketSignals(holder)
        , socketID(std::move(socketID))
    {
    }

    MVK_ISocketConnection& Socket() const;
    QString SocketID() const { return socketID(); }
    /// Whether an envelope came from this connection.
    bool IsOwn(const MVK_SocketVo& event) const;
    void Send(const QString& event, const MVK_SocketVo& record) const { Socket().Send(event, record); }

    /// Hands each event on to its signal.
    void Relay(const QList<std::pair<QString, Signal<MVK_SocketVo>*>>& relays);

    /// Listens with a method, once however often it is asked.
    template <class Class, class Method>
    void Listen(const QString& event, std::type_identity_t<Class>* target, Method Class::*method)
    {
        Keep(event, SignalBase::Key::Of(target, method), Adapt(std::bind_front(method, target)));
    }
    /// Listens with a lambda. Each call adds one more.
    template <class Callback>
    requires(!std::is_member_pointer_v<Callback>) void Listen(const QString& event, Callback callback)
    {
        Keep(event, {}, Adapt(std::move(callback)));
    }
    /// Ends what listens to the event here.
    void StopListening(const QString& event);
    /// Ends what listens to the shared signal here.
    void StopListening(SignalBase& signal) { Owner::StopListening(signal); }

    /// Listens to one of the signals that every connection shares, for this connection's envelopes alone.
    template <class Class, class Method>
    void ListenOwn(Signal<MVK_SocketVo>& signal, std::type_identity_t<Class>* target, Method Class::*method)
    {
        ListenOwn(signal, std::bind_front(method, target));
    }
    template <class Callback>
    requires(!std::is_member_pointer_v<Callback>) void ListenOwn(Signal<MVK_SocketVo>& signal, Callback callback)
    {
        Owner::Listen(signal, [this, call = Adapt(std::move(callback))](const MVK_SocketVo& event) {
            if (holder.IsAlive() && IsOwn(event))
                call(event);
        });
    }

private:
    using Call = std::function<void(const MVK_SocketVo&)>;
    struct Kept {
        QString event;
        SignalBase::Key key;
        Call call;
    };

    template <class Callback>
    static Call Adapt(Callback callback)
    {
        if constexpr (std::is_invocable_v<Callback&, const MVK_SocketVo&>)
            return callback;
        else
            return [callback = std::move(callback)](const MVK_SocketVo&) mutable { callback(); };
    }

    void Keep(const QString& event, const SignalBase::Key& key, Call call);
    void Add(const Kept& kept);
    /// After every connect, whether or not the connection forgot them.
    void AddAgain(const MVK_SocketVo& event);
    void WatchConnects();

    Lifetime holder;
    Inject<MVK_ISocketService> socketService;
    Inject<MVK_SocketSignals> socketSignals;
    std::function<QString()> socketID;
    QList<Kept> kept;
    bool watching = false;
};

} // namespace ostrel::games

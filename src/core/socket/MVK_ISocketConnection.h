#pragma once

#include "core/socket/MVK_SocketVo.h"
#include "platform/signals/Owner.h"

namespace ostrel {

/// One Socket.IO connection: the shell's or a game's.
///
///     socketService->Ludo().AddListener(ROLL_DICE_RES, this, &KDO_GameMediator::OnRollDice);
///
/// A listener takes an `MVK_SocketVo` or nothing, and ends with its owner. `Connect` and `Disconnect` remove all
/// listeners; a lost connection keeps them. An exception stops at the listener that raised it.
class MVK_ISocketConnection {
public:
    virtual ~MVK_ISocketConnection() = default;

    virtual QString SocketID() const = 0;
    /// From `Connect` to `Disconnect`, also while the connection is lost.
    virtual bool IsActive() const = 0;
    virtual bool IsConnected() const = 0;
    virtual int UsersCount() const = 0;

    virtual void Initialize(const QString& socketID, const QString& socketUrl, bool isMaintenanceBypass,
                            const QString& maintenanceBypassKey) = 0;
    /// Ignores case.
    virtual bool IsEquals(const QString& socketID) const = 0;

    /// False when it is active already.
    virtual bool Connect(const QString& authToken) = 0;
    /// Both are false, and do nothing, when it is not active.
    virtual bool Disconnect() = 0;
    virtual bool Reconnect(const QString& authToken) = 0;

    /// While not connected, the request is dropped with a warning.
    virtual void Send(const QString& event, const MVK_SocketVo& record) = 0;

    /// Listens with a method, once however often it is asked. Before `Connect`, nothing is kept.
    template <class Class, class Method>
    void AddListener(const QString& event, std::type_identity_t<Class>* owner, Method Class::*method)
    {
        Add(event, {owner->GetLifetime(), SignalBase::Key::Of(owner, method), Adapt(std::bind_front(method, owner))});
    }

    /// Listens with a lambda. Each call adds one more.
    template <class Callback>
    requires(!std::is_member_pointer_v<Callback>) void AddListener(const QString& event, const Owner* owner,
                                                                   Callback callback)
    {
        Add(event, {owner->GetLifetime(), {}, Adapt(std::move(callback))});
    }

    /// Removes one method, or all that the owner has on this event. An event being delivered still reaches them.
    template <class Class, class Method>
    void RemoveListener(const QString& event, std::type_identity_t<Class>* owner, Method Class::*method)
    {
        Remove(event, owner->GetLifetime(), SignalBase::Key::Of(owner, method));
    }
    void RemoveListener(const QString& event, const Owner* owner) { Remove(event, owner->GetLifetime(), std::nullopt); }

    /// Keeps a frequent event's traffic out of the log, for the rest of the run.
    virtual void IgnoreLogs(const QString& event) = 0;

protected:
    struct Listener {
        Lifetime owner;
        SignalBase::Key method;
        std::function<void(const MVK_SocketVo&)> call;
    };

    virtual void Add(const QString& event, Listener listener) = 0;
    virtual void Remove(const QString& event, const Lifetime& owner, const std::optional<SignalBase::Key>& method) = 0;

private:
    template <class Callback>
    static auto Adapt(Callback callback)
    {
        if constexpr (std::is_invocable_v<Callback&, const MVK_SocketVo&>)
            return callback;
        else
            return [callback = std::move(callback)](const MVK_SocketVo&) { callback(); };
    }
};

} // namespace ostrel

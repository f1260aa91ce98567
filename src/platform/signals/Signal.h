#pragma once

#include "platform/signals/Lifetime.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace ostrel {

/// What all signals share, whatever they carry.
class SignalBase {
public:
    using Values = const void* const*;
    using Call = std::function<void(Values)>;

    /// Names a method of an object, so that it listens once and can be removed. Lambdas have the empty key.
    struct Key {
        const void* target = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        template <class Class, class Method>
        static Key Of(const Class* target, Method Class::*method)
        {
            Key key{target};
            static_assert(sizeof method <= sizeof key.method);
            std::memcpy(key.method.data(), &method, sizeof method);
            return key;
        }
        bool operator==(const Key&) const = default;
    };

    /// Listeners run before commands, whichever came first.
    enum class Rank { Listener, Command };

    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    void Add(const Lifetime& owner, const Key& key, Rank rank, Call call);
    void Remove(const Lifetime& owner);
    void Remove(const Lifetime& owner, const Key& key);
    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    void Notify(Values values) const;

private:
    struct Slot;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Rebuild(const std::function<bool(const Slot&)>& drop, std::shared_ptr<Slot> added = nullptr);

    // Replaced, never changed, so a dispatch walks the list as it was when it began.
    std::shared_ptr<const Slots> list;
};

/// A typed, synchronous, re-entrant event. Listen to it through an Owner.
/// A listener that is added during a dispatch misses that dispatch; one that is removed is not called any more.
template <class... Args>
class Signal : public SignalBase {
public:
    /// Takes copies, since a listener may change or free what the caller passed.
    void Dispatch(Args... args) const
    {
        const void* const values[] = {&args..., nullptr};
        Notify(values);
    }

    /// Wraps a callable that takes the signal's values, or none.
    template <class Listener>
    static Call Adapt(Listener listener)
    {
        return [listener = std::move(listener)]([[maybe_unused]] Values values) mutable {
            if constexpr (std::is_invocable_v<Listener&, const Args&...>)
                Apply(listener, values, std::index_sequence_for<Args...>());
            else
                listener();
        };
    }

private:
    template <class Listener, std::size_t... I>
    static void Apply(Listener& listener, [[maybe_unused]] Values values, std::index_sequence<I...>)
    {
        listener(*static_cast<const Args*>(values[I])...);
    }
};

} // namespace ostrel

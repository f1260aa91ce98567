/*
 * Keeps a signal's listeners as a list of shared slots, ordered by rank. Adding and removing both
 * go through Rebuild, which puts a new list in place, while Notify walks the one it found at its
 * start. Old and new lists share their slots, so a removal reaches a dispatch that is already
 * running.
 */
#include "platform/signals/Signal.h"

#include "platform/signals/Log.h"

#include <algorithm>

namespace ostrel {

struct SignalBase::Slot {
    Lifetime owner;
    Key key;
    Rank rank;
    Call call;
    bool removed = false;

    bool IsLive() const { return !removed && owner.IsAlive(); }
};

SignalBase::~SignalBase() = default;

void SignalBase::Add(const Lifetime& owner, const Key& key, Rank rank, Call call)
{
    const auto same = [&](const auto& slot) { return slot->key == key && slot->owner == owner; };
    // Only a key with a target is compared, so lambdas, whose key is empty, add up.
    if (!owner.IsAlive() || (key.target && list && std::ranges::any_of(*list, same)))
        return;
    Rebuild([](const Slot&) { return false; }, std::make_shared<Slot>(Slot{owner, key, rank, std::move(call)}));
}

void SignalBase::Remove(const Lifetime& owner)
{
    Rebuild([&](const Slot& slot) { return slot.owner == owner; });
}

void SignalBase::Remove(const Lifetime& owner, const Key& key)
{
    Rebuild([&](const Slot& slot) { return slot.owner == owner && slot.key == key; });
}

void SignalBase::RemoveAllListeners()
{
    Rebuild([](const Slot& slot) { return slot.rank == Rank::Listener; });
}

bool SignalBase::HasListeners() const
{
    return list && std::ranges::any_of(*list, &Slot::IsLive);
}

void SignalBase::Notify(Values values) const
{
    // A listener may free this signal: nothing below touches it again.
    const auto snapshot = list;
    if (!snapshot)
        return;
    for (const auto& slot : *snapshot) {
        // Checked right before each call, since an earlier listener may have removed this slot or
        // ended its owner. A std::exception stops here and the next listener still runs.
        if (slot->IsLive())
            Log::Contain("Signal/Dispatch", [&] { slot->call(values); });
    }
}

void SignalBase::Rebuild(const std::function<bool(const Slot&)>& drop, std::shared_ptr<Slot> added)
{
    const auto previous = list;
    auto next = std::make_shared<Slots>();
    if (previous) {
        for (const auto& slot : *previous) {
            // Marks the shared slot, not just the new list. Slots of dead owners are dropped along
            // the way.
            slot->removed = drop(*slot);
            if (slot->IsLive())
                next->push_back(slot);
        }
    }
    if (added) {
        // Equal ranks keep the order they came in: a new Listener goes behind the older ones and
        // before the first Command.
        const auto place = std::ranges::upper_bound(*next, added->rank, {}, &Slot::rank);
        next->insert(place, std::move(added));
    }
    list = std::move(next);
}

} // namespace ostrel

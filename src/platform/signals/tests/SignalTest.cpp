/*
 * Exercises signals through Owner, where lifetimes and dispatches cross: owners that end,
 * listeners that change the list while it is walked, and a signal freed by its own listener. Each
 * test counts or records the calls, so both missing and surplus ones show.
 */
#include "platform/signals/Owner.h"
#include "support/FaultLog.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

struct Counter : Owner {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
};

TEST(Signal, AMethodListensOnceAndEndsWithItsOwner)
{
    Signal<int> signal;
    auto counter = std::make_unique<Counter>();
    counter->Listen(signal, &Counter::Add);
    counter->Listen(signal, &Counter::Add);
    counter->Listen(signal, &Counter::Tick);
    signal.Dispatch(10);
    // 10 from Add, listed once though asked twice, and 1 from Tick, which ignores the value.
    EXPECT_EQ(counter->total, 11);

    counter->StopListening(signal, &Counter::Add);
    signal.Dispatch(10);
    EXPECT_EQ(counter->total, 12);

    const Weak<Counter> weak = counter.get();
    const auto guarded = counter->Guard(&Counter::Tick);
    counter.reset();
    // The guard looks at the lifetime before it uses the bound pointer, so the freed counter is
    // not touched and nothing happens.
    guarded();
    EXPECT_FALSE(signal.HasListeners());
    EXPECT_THROW(weak->Tick(), std::logic_error);
}

TEST(Signal, ListenersMayComeAndGoDuringADispatch)
{
    Signal<> signal;
    std::string heard;
    Owner first, removed, added;
    auto freed = std::make_unique<Owner>();
    first.Listen(signal, [&] {
        heard += "first ";
        first.StopListening(signal);
        removed.StopListening(signal);
        freed.reset();
        added.Listen(signal, [&] { heard += "added "; });
    });
    removed.Listen(signal, [&] { heard += "removed "; });
    freed->Listen(signal, [&] { heard += "freed "; });

    signal.Dispatch();
    EXPECT_EQ(heard, "first ");
    signal.Dispatch();
    // The first listener took itself off, and the one it added joins only from the second dispatch
    // on.
    EXPECT_EQ(heard, "first added ");
}

TEST(Signal, SurvivesReentryAnExceptionAndItsOwnEnd)
{
    const test::FaultLog faults;
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> heard;
    Owner owner;
    owner.Listen(*signal, [&](int depth) {
        if (depth == 1)
            throw std::runtime_error("broken listener");
        signal->Dispatch(1);
        signal.reset();
    });
    // Hears 1 before 0: the first listener dispatches 1 from inside the dispatch of 0, and throws
    // in that inner round without stopping this one. The outer round then goes on over its own
    // list, although the signal is gone.
    owner.Listen(*signal, [&](int depth) { heard.push_back(depth); });

    signal->Dispatch(0);
    EXPECT_THAT(heard, testing::ElementsAre(1, 0));
    EXPECT_THAT(faults.Text(), testing::HasSubstr("broken listener"));
}

} // namespace
} // namespace ostrel

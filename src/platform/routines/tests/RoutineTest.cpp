#include "platform/routines/Clock.h"
#include "platform/signals/Owner.h"
#include "support/FaultLog.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QVariantAnimation>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

struct RoutineTest : testing::Test {
    Clock clock{Clock::Mode::Manual};
    std::string trace;
    Owner owner;

    Routine Note(std::string text, double delay)
    {
        co_await Seconds(delay);
        trace += text;
    }
};

TEST_F(RoutineTest, WaitsForTimeConditionsAndOtherRoutines)
{
    bool open = false;
    owner.StartRoutine([&]() -> Routine {
        trace += "a";
        co_await EndOfFrame();
        trace += "b";
        co_await Note("c", 1);
        co_await Until([&] { return open; });
        trace += "d";
    });
    owner.Schedule(0, [&] { trace += "0"; });
    EXPECT_EQ(trace, "a");
    clock.Advance(1);
    EXPECT_EQ(trace, "a0b");
    clock.Step();
    EXPECT_EQ(trace, "a0bc");
    open = true;
    clock.Step();
    EXPECT_EQ(trace, "a0bcd");
}

TEST_F(RoutineTest, StoppedFromInsideAnAwaitedRoutineNothingGoesOn)
{
    RoutineHandle handle;
    const auto inner = [&]() -> Routine {
        co_await NextFrame();
        handle.Stop();
        trace += "inner ";
    };
    handle = owner.StartRoutine([&]() -> Routine {
        const auto unwound = qScopeGuard([&] { trace += "unwound"; });
        co_await inner();
        trace += "outer ";
    });
    clock.Advance(1);
    EXPECT_EQ(trace, "inner unwound");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerAndStopsWhatItWaitsFor)
{
    auto doomed = std::make_unique<Owner>();
    const RoutineHandle awaited = owner.StartRoutine(Note("awaited", 1));
    doomed->StartRoutine([&]() -> Routine { co_await awaited; });
    doomed->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        doomed.reset();
        co_await Note("after its owner", 0);
    });
    clock.Advance(2);
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineThatRaisedIt)
{
    const test::FaultLog faults;
    const auto broken = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    };
    owner.StartRoutine([&]() -> Routine {
        co_await broken();
        trace += "went on";
    });
    owner.WaitUntil([]() -> bool { throw std::runtime_error("broken condition"); }, [&] { trace += "never"; });
    clock.Advance(1);
    EXPECT_EQ(trace, "went on");
    EXPECT_THAT(faults.Text(), testing::ContainsRegex("broken routine\n.*broken condition$"));
}

TEST_F(RoutineTest, APauseHoldsFrameTimeButNotTheDate)
{
    const QDateTime before = clock.UtcNow();
    owner.StartRoutine(Note("frame ", 1));
    owner.StartRoutine([&]() -> Routine {
        co_await RealSeconds(1);
        trace += "real ";
    });
    clock.SetPaused(true);
    clock.Advance(5);
    EXPECT_EQ(before.msecsTo(clock.UtcNow()), 5000);
    clock.SetPaused(false);
    clock.Advance(1);
    EXPECT_EQ(trace, "real frame ");
}

TEST_F(RoutineTest, TheClockDrivesQtAnimationsToo)
{
    clock.Advance(7);
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(30.0);
    animation.setDuration(30'000);
    animation.start();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    clock.Advance(20);
    EXPECT_NEAR(animation.currentValue().toDouble(), 20, 0.5);
}

} // namespace
} // namespace ostrel

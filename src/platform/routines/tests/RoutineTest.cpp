/*
 * Tests routines and the frames that drive them: a manual clock is stepped by hand, while the real
 * one runs in Qt's event loop. The manual cases mostly append to one trace, whose text proves
 * which steps ran and in what order.
 */
#include "platform/routines/Clock.h"
#include "platform/signals/Owner.h"
#include "support/FaultLog.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QVariantAnimation>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

struct RoutineTest : testing::Test {
    // Declared before the owner, so it is there when routines start and is destroyed after the
    // owner has let them go.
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
    // A routine runs up to its first wait inside StartRoutine, but even a delay of 0 waits for a
    // frame.
    EXPECT_EQ(trace, "a");
    clock.Advance(1);
    EXPECT_EQ(trace, "a0b");
    // Note began to wait at the end of the first frame, at 1/60 s, so it is due at 1 + 1/60 s: one
    // step after the full second.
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
        // The run is executing, so Stop only marks it and "inner " is still added. When inner
        // ends, the mark keeps the outer routine from being resumed, and destroying its frame
        // fires the guard.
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
    // The wait stops the awaited routine when it is destroyed, so that one ends before its second
    // is over, although its own owner lives on.
    doomed->StartRoutine([&]() -> Routine { co_await awaited; });
    doomed->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        // Ends the routine's own owner while the routine executes. The next co_await finds the run
        // stopped and never enters Note.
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
    // A condition that throws ends its own run, without the action.
    owner.WaitUntil([]() -> bool { throw std::runtime_error("broken condition"); }, [&] { trace += "never"; });
    clock.Advance(1);
    EXPECT_EQ(trace, "went on");
    // The routine was started first, so its fault is logged before the condition's.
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
    // The real second passed within the five paused ones. The frame wait, though started first,
    // still needed the whole second after the pause.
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
    // Qt sets a started animation going through queued calls, which must be handled before the
    // clock moves on.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    clock.Advance(20);
    // From 0 to 30 in 30 s is one unit a second, so 20 s give about 20; the 7 s before the start
    // must not count.
    EXPECT_NEAR(animation.currentValue().toDouble(), 20, 0.5);
}

TEST_F(RoutineTest, FramesAreNeededOnlyWhileSomethingIsDueOrRuns)
{
    constexpr double Never = std::numeric_limits<double>::infinity();
    EXPECT_EQ(clock.SecondsUntilNeeded(), Never);
    owner.StartRoutine(Note("late", 2));
    clock.Advance(0.5);
    // Due at 2 s, with 0.5 s gone.
    EXPECT_NEAR(clock.SecondsUntilNeeded(), 1.5, 0.01);
    clock.SetPaused(true);
    // Frame time stands still, so no amount of real time would end the wait.
    EXPECT_EQ(clock.SecondsUntilNeeded(), Never);
    clock.SetPaused(false);

    // Each of these is asked, or stepped, in every frame.
    bool busy = true;
    clock.NeedFramesWhile(owner.GetLifetime(), [&] { return busy; });
    EXPECT_EQ(clock.SecondsUntilNeeded(), 0);
    busy = false;
    owner.WaitUntil([&] { return busy; }, [] {});
    EXPECT_EQ(clock.SecondsUntilNeeded(), 0);
    // Lets the condition's wait end in the next step, so that it asks for no more frames.
    busy = true;
    clock.Step();
    {
        Owner listener;
        listener.Listen(clock.Updating, [] {});
        EXPECT_EQ(clock.SecondsUntilNeeded(), 0);
    }
    QVariantAnimation animation;
    animation.setDuration(1000);
    animation.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(clock.SecondsUntilNeeded(), 0);
    animation.stop();
    // Qt lets the clock's driver go a frame later.
    for (int frame = 0; frame < 2; ++frame) {
        QCoreApplication::processEvents();
        clock.Step();
    }

    // What comes with any frame asks for none.
    busy = false;

    Owner quiet;
    quiet.Listen(clock.FrameEnding, [] {});
    quiet.Listen(clock.FrameBeginning, [] {});
    // Only the routine due at 2 s of frame time still waits.
    EXPECT_NEAR(clock.SecondsUntilNeeded(), 2 - clock.Time(), 0.01);
    EXPECT_EQ(trace, "");
}

TEST(RealClock, RestsUntilARoutineIsDueOrAnEventComesAndKeepsFrameTimeOnTheWallClock)
{
    Clock clock(Clock::Mode::Real);
    Owner owner;
    double dueAt = -1;
    double frameTimeThen = -1;
    owner.Schedule(0.4, [&] {
        dueAt = clock.RealTime();
        frameTimeThen = clock.Time();
    });
    QTest::qWait(100);
    // Taken well before the routine is due at 0.4 s: the count must not move while the clock
    // rests.
    const std::uint64_t resting = clock.Frame();
    QTest::qWait(100);
    EXPECT_EQ(clock.Frame(), resting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dueAt > 0; }, 5000));
    // Never early; late only by what a busy machine may delay a timer.
    EXPECT_GT(dueAt, 0.38);
    EXPECT_LT(dueAt, 0.8);
    // The time spent at rest has to be in the frame time when the routine resumes.
    EXPECT_NEAR(frameTimeThen, dueAt, 0.1);

    QTest::qWait(100);
    const std::uint64_t rested = clock.Frame();
    QTest::qWait(100);
    EXPECT_EQ(clock.Frame(), rested);
    QObject target;
    // No routine waits any more, so it takes an event to bring a frame. Qt takes ownership of the
    // posted event.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTest::qWait(100);
    EXPECT_GT(clock.Frame(), rested);
    EXPECT_NEAR(clock.Time(), clock.RealTime(), 0.1);
}

} // namespace
} // namespace ostrel

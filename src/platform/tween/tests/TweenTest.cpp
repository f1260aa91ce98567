/*
 * Checks tweens and sequences against a clock that is moved by hand, so that each expected value
 * can be worked out exactly. The fixture is itself the owner passed to most tweens, and callbacks
 * add names to a shared list whose order the tests compare. A test builds tweens, moves the clock,
 * then looks at the item and the list. Step is used where a test is about one long frame.
 */
#include "platform/tween/Tween.h"

#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "platform/signals/Owner.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public testing::Test, public Owner {
protected:
    Tween::Callback Note(std::string event)
    {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        return [this, event] { events.push_back(event); };
    }
    // A linear ease keeps positions proportional to time.
    Tween MoveX(double x, double duration) { return Tween::MoveLocalX(this, &item, x, duration).SetEase(Ease::Linear); }
    double X() const { return Transform::LocalPosition(&item).x(); }

    Clock clock{Clock::Mode::Manual};
    // Must stay declared before `item`, its child. Members are destroyed in reverse order, so the
    // item leaves its parent first; the other way round the canvas would delete a member that was
    // never allocated with new.
    QQuickItem canvas;
    QQuickItem item{&canvas};
    std::vector<std::string> events;
};

TEST_F(TweenTest, EasesOutQuadFromTheValueFoundAfterTheDelay)
{
    const Tween fade = Tween::Fade(this, &item, 0, 1).SetDelay(1).OnStart(Note("start")).OnComplete(Note("end"));
    clock.Advance(0.5);
    // Changed during the delay, so the fade must start from 0.8 and not from the 1 it had on
    // creation.
    item.setOpacity(0.8);
    EXPECT_THAT(events, IsEmpty());
    clock.Advance(1);
    // Half a second into the fade, ease-out quad is at 1 - 0.5 * 0.5 = 0.75, which leaves a
    // quarter of 0.8.
    EXPECT_NEAR(item.opacity(), 0.2, 1e-6);
    clock.Advance(0.5);
    EXPECT_EQ(item.opacity(), 0);
    EXPECT_THAT(events, ElementsAre("start", "end"));
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, AsksForFramesOnlyWhileOneIsLeft)
{
    constexpr double Never = std::numeric_limits<double>::infinity();
    EXPECT_EQ(clock.SecondsUntilNeeded(), Never);
    // The second move is created from the callback of the first, so the clock must still want
    // frames at the moment the first one ends.
    MoveX(100, 1).OnComplete([this] { MoveX(0, 0.5); });
    EXPECT_EQ(clock.SecondsUntilNeeded(), 0);
    clock.Advance(1);
    EXPECT_EQ(clock.SecondsUntilNeeded(), 0);
    clock.Advance(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(clock.SecondsUntilNeeded(), Never);

    // After the clock has gone idle, a new tween must wake it again.
    MoveX(50, 0.5);
    clock.Advance(0.5);
    EXPECT_EQ(X(), 50);
}

TEST_F(TweenTest, SequenceTimesItsStepsAndEachStartsWhereTheLastEnded)
{
    const Tween inner = Tween::Sequence(this).AppendInterval(1).Append(MoveX(300, 1));
    const Tween outer = Tween::Sequence(this)
                            .Append(MoveX(100, 1))
                            .Join(Tween::Fade(this, &item, 0, 2).OnComplete(Note("faded")))
                            .Append(inner)
                            .InsertCallback(0.5, Note("inserted"))
                            .SetSpeed(2);
    // The joined fade ends at 2, so `inner` is appended there and runs for 2 more. The total of 4
    // is halved by the speed.
    EXPECT_EQ(outer.Duration(), 2);
    clock.Advance(1.75);
    // 1.75 seconds at double speed is 3.5 on the sequence, so 1.5 into `inner`: past its interval
    // and halfway from 100 to 300.
    EXPECT_NEAR(X(), 200, 1e-6);
    EXPECT_THAT(events, ElementsAre("inserted", "faded"));
}

TEST_F(TweenTest, KillingWithCompletionRunsTheRestOnceAndWithoutItRunsNothing)
{
    for (const bool complete : {false, true}) {
        events.clear();
        item.setX(0);
        const Tween sequence = Tween::Sequence(this)
                                   .Append(MoveX(100, 1).OnComplete(Note("first")))
                                   .AppendCallback(Note("between"))
                                   .Append(MoveX(300, 1).OnStart(Note("second")))
                                   .OnComplete(Note("end"))
                                   .OnKill(Note("killed"));
        clock.Advance(0.5);
        sequence.Kill(complete);
        // The second call must do nothing, or "killed" would be listed twice.
        sequence.Kill(complete);
        clock.Advance(2);
        // With completion the steps left are run to their ends; without it the item stays halfway
        // through the first move.
        EXPECT_NEAR(X(), complete ? 300 : 50, 1e-6);
        if (complete)
            EXPECT_THAT(events, ElementsAre("first", "between", "second", "end", "killed"));
        else
            EXPECT_THAT(events, ElementsAre("killed"));
    }
}

TEST_F(TweenTest, CanBeKilledFromItsOwnCallbackInTheMiddleOfALongFrame)
{
    for (const bool complete : {false, true}) {
        events.clear();
        item.setX(0);
        const Tween sequence = Tween::Sequence(this).Append(MoveX(100, 1)).OnComplete(Note("end"));
        // Added in a separate statement because the callback needs the finished handle to kill the
        // sequence.
        sequence.AppendCallback([&] {
            events.push_back("kill");
            sequence.Kill(complete);
        });
        sequence.Append(MoveX(300, 1));
        // One frame that passes the callback at 1 and would reach halfway into the second move.
        // Killed without completion, the item must stay at 100 and not go on to 200.
        clock.Step(1.5);
        clock.Advance(1);
        EXPECT_EQ(X(), complete ? 300 : 100);
        EXPECT_EQ(events, (complete ? std::vector<std::string>{"kill", "end"} : std::vector<std::string>{"kill"}));
    }
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTargetAndASequencePassesOverALostStep)
{
    // Held by pointers so that both can be destroyed while their tweens are running.
    auto owner = std::make_unique<Owner>();
    auto target = std::make_unique<QQuickItem>();
    Tween::Fade(owner.get(), &item, 0, 1).OnComplete(Note("owned")).OnKill(Note("owned"));
    Tween::Fade(this, target.get(), 0, 1).OnComplete(Note("aimed")).OnKill(Note("aimed"));
    Tween::Sequence(this).Append(Tween::Scale(this, target.get(), 2, 1)).AppendCallback(Note("after"));
    clock.Advance(0.5);
    owner.reset();
    target.reset();
    clock.Advance(1);
    // Frozen where the owner's death left it: 0.75 of the way from 1 to 0. The kill callbacks stay
    // silent as well.
    EXPECT_NEAR(item.opacity(), 0.25, 1e-6);
    EXPECT_THAT(events, ElementsAre("after"));
}

TEST_F(TweenTest, EndsAsSoonAsItsViewIsDestroyed)
{
    Stage stage;
    auto* view = new SceneObject(stage.Canvas());
    // Even a fade of zero length, due in the very next frame, must not report its end once the
    // view is gone.
    const Tween fade = Tween::Fade(this, view, 0, 0).OnComplete(Note("end"));
    Destroy(view);
    EXPECT_FALSE(fade.IsActive());
    clock.Step();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(TweenTest, ZeroLengthFiresItsCallbacksInTheNextFrame)
{
    // Endless loops of no length must still end after one pass, as they would otherwise never
    // leave the frame.
    MoveX(100, 0).OnStart(Note("start")).OnComplete(Note("end")).SetLoops(Tween::Forever);
    Tween::Sequence(this).OnComplete(Note("empty"));
    EXPECT_THAT(events, IsEmpty());
    clock.Step();
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(events, ElementsAre("start", "end", "empty"));
}

TEST_F(TweenTest, LoopsRestartOrSwingAndALongFrameSkipsNoCallback)
{
    const Tween endless =
        Tween::Sequence(this).Append(MoveX(100, 1)).AppendCallback(Note("lap")).SetLoops(Tween::Forever);
    // Three whole laps and a quarter of the fourth in a single frame, and each lap still fires its
    // callback.
    clock.Step(3.25);
    EXPECT_EQ(X(), 25);
    EXPECT_THAT(events, ElementsAre("lap", "lap", "lap"));
    // An endless sequence has no end to jump to, so completing it leaves the item in place.
    endless.Kill(true);
    EXPECT_EQ(X(), 25);

    const Tween swing = MoveX(125, 1).SetLoops(2, LoopType::Yoyo);
    clock.Advance(1.25);
    // The first loop goes from 25 to 125; a quarter of the way back is 100.
    EXPECT_NEAR(X(), 100, 1e-6);
    clock.Advance(0.75);
    EXPECT_EQ(X(), 25);
    EXPECT_FALSE(swing.IsActive());
}

TEST_F(TweenTest, AKeptSequencePlaysBackwardsThroughItsCallbacks)
{
    // Without auto-kill it survives reaching its end, so that it can be played backwards.
    const Tween slide = Tween::Sequence(this).SetAutoKill(false).OnRewind(Note("rewound"));
    const auto noteDirection = [&](std::string name) {
        return [&, name] { events.push_back(name + (slide.IsBackwards() ? "<" : ">")); };
    };
    slide.AppendCallback(noteDirection("a"))
        .Append(MoveX(100, 1))
        .Append(MoveX(300, 1))
        .AppendCallback(noteDirection("b"));
    clock.Advance(3);
    EXPECT_TRUE(slide.IsComplete());

    // Auto-kill is turned on again so that reaching the beginning ends it.
    slide.SetAutoKill(true).PlayBackwards();
    clock.Advance(1.5);
    // 1.5 back from the end at 2 is 0.5, halfway through the first move.
    EXPECT_NEAR(X(), 50, 1e-6);
    clock.Advance(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(events, ElementsAre("a>", "b>", "b<", "a<", "rewound"));
    EXPECT_FALSE(slide.IsActive());
}

TEST_F(TweenTest, KillAllReachesTheStepsOfOneTargetOnly)
{
    QQuickItem other(&canvas);
    Tween::Fade(this, &item, 0, 1);
    Tween::Sequence(this).Append(MoveX(100, 1)).Join(Tween::Fade(this, &other, 0, 1));
    // Ends the fade and also the move inside the sequence, while the sequence's step for `other`
    // carries on.
    Tween::KillAll(&item);
    clock.Advance(1);
    EXPECT_EQ(item.opacity(), 1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(other.opacity(), 0);
}

TEST_F(TweenTest, ARoutineWaitsForItAndStopsIt)
{
    RoutineHandle routine = StartRoutine([&]() -> Routine {
        // Awaiting an empty handle must take no time, or the position checked at the end would
        // fall short of 150.
        co_await Tween();
        co_await MoveX(100, 1);
        events.push_back("moved");
        co_await MoveX(200, 1);
    });
    clock.Advance(1.5);
    routine.Stop();
    clock.Advance(1);
    EXPECT_THAT(events, ElementsAre("moved"));
    EXPECT_NEAR(X(), 150, 1e-6);
}

TEST_F(TweenTest, JumpsPunchesShakesAndTurnsPeakAndComeToRest)
{
    Tween::JumpLocal(this, &item, {200, 0}, 100, 1, 1);
    Tween::PunchScale(this, &item, 0.5, 1, 1);
    Transform::SetRotation(&item, 350);
    Tween::Rotate(this, &item, 10, 1).SetEase(Ease::Linear);
    // Each peaks here: the jump's arc at 100, the punch's single swing at 0.5 above a scale of 1,
    // and the turn from 350 to 10 as it crosses 0.
    clock.Step(0.5);
    EXPECT_EQ(Transform::LocalPosition(&item), QPointF(100, 100));
    EXPECT_EQ(item.scale(), 1.5);
    EXPECT_EQ(Transform::Rotation(&item), 0);
    clock.Step(0.5);

    // Four swings with no stray angle meet their points at each quarter: 25 to one side of 200, 25
    // to the other, 25 again, then rest. Snapping rounds off the trace of y that the sine of 180
    // degrees leaves.
    Tween::Shake(this, &item, 1, 25, 4, 0, false).SetSnapping();
    for (const double x : {225, 175, 225, 200}) {
        clock.Step(0.25);
        EXPECT_EQ(Transform::LocalPosition(&item), QPointF(x, 0));
    }
    EXPECT_EQ(item.scale(), 1);
}

} // namespace
} // namespace ostrel

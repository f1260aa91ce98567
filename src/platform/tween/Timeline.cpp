/*
 * Winds timelines to a given time, forwards or backwards. `WindForward` and `WindBack` decide
 * whether the time concerns the timeline at all, `Wind` takes off speed and delay and passes
 * through the loops, and `ShowLoop` turns the rest into a time within one run for the subclass's
 * `ShowRun`. A sequence does the same to its steps, with its own time less their start. Callbacks
 * run in the midst of this, so `interrupted` is handed down and asked again after them.
 */
#include "platform/tween/Timeline.h"

#include "platform/scene/SceneObject.h"
#include "platform/signals/Log.h"

#include <ranges>

namespace ostrel::tween {

double Timeline::TotalDuration() const
{
    const double run = RunDuration();
    if (loops < 0 && run > 0)
        return std::numeric_limits<double>::infinity();
    // The speed shortens the delay too: a delay of 1, three loops of 2 and speed 2 take (1 + 6) /
    // 2 = 3.5 seconds.
    return (delay + run * std::max(loops, 1)) / speed;
}

void Timeline::WindForward(double time, const Interrupted& interrupted)
{
    if (isComplete || !IsAlive() || time * speed < delay - TimeTolerance)
        return;
    isUnderWay = true;
    // `WindBack` leaves this flag alone, so `onStart` is not called again until `Reset`.
    if (!std::exchange(hasStarted, true))
        Call(onStart);
    if (Wind(time, true, interrupted) && time >= TotalDuration() - TimeTolerance) {
        isComplete = true;
        Call(onComplete);
    }
}

void Timeline::WindBack(double time, const Interrupted& interrupted)
{
    // While a sequence runs backwards, a time beyond the end means that this step is not reached
    // yet.
    if (!isUnderWay || !IsAlive() || time > TotalDuration() + TimeTolerance)
        return;
    isComplete = false;
    if (Wind(time, false, interrupted) && time * speed <= delay + TimeTolerance) {
        isUnderWay = false;
        Call(onRewind);
    }
}

void Timeline::Reset()
{
    if (isUnderWay && IsAlive())
        ResetRun();
    loop = 0;
    hasStarted = isUnderWay = isComplete = false;
}

void Timeline::Kill()
{
    if (std::exchange(isKilled, true))
        return;
    for (const auto& step : Steps())
        step->Kill();
    // `IsAlive` would not do here, as `isKilled` is already set.
    if (owner.IsAlive() && !HasLostTarget())
        Call(onKill);
}

void Timeline::Call(std::function<void()> callback)
{
    if (callback)
        Log::Contain("Tween/Call", callback);
}

int Timeline::LoopAt(double time) const
{
    const double run = RunDuration();
    if (run <= 0 || loops == 0 || loops == 1)
        return 0;
    const int index = static_cast<int>(time / run);
    // With three loops of 2 seconds, time 6 gives index 3, which is held at 2 so that the end
    // shows the last loop finished.
    return loops < 0 ? index : std::min(index, loops - 1);
}

void Timeline::ShowLoop(double time, bool forward, const Interrupted& interrupted)
{
    const double run = RunDuration();
    time = time >= run - TimeTolerance ? run : std::max(time, 0.0);
    // In a reversed loop of 2 seconds, 0.5 forwards is shown as 1.5 backwards.
    ShowRun(IsReversed() ? run - time : time, forward != IsReversed(), interrupted);
}

bool Timeline::Wind(double time, bool forward, const Interrupted& interrupted)
{
    const auto stopped = [&] { return interrupted() || !IsAlive(); };
    const double run = RunDuration();
    const double played = std::max(time * speed - delay, 0.0);

    // Every loop that is passed is played to its end, so that a long frame skips no callback.
    for (const int wanted = LoopAt(played); loop != wanted && !stopped();) {
        ShowLoop(forward ? run : 0, forward, interrupted);
        // A callback may have restarted the tween and so set `loop` to 0, which must not be
        // counted on from here.
        if (stopped())
            return false;
        loop += loop < wanted ? 1 : -1;
        // A yoyo goes on from where it stands. A restarting loop is put back to its start, or,
        // when winding back, first played to its end, since steps that are not under way ignore
        // `WindBack`.
        if (loopType == LoopType::Restart && forward)
            ResetRun();
        else if (loopType == LoopType::Restart)
            ShowRun(run, true, interrupted);
    }
    // A sequence with an endless step has an infinite run, and 0 times infinity would be NaN, so
    // the first loop takes the time as it is.
    if (!stopped())
        ShowLoop(loop == 0 ? played : played - loop * run, forward, interrupted);
    if (!stopped())
        Call(onUpdate);
    return !stopped();
}

// A QPointer is null both when its object has died and when it never had one, so `hadTarget` keeps
// the two apart.
ValueTimeline::ValueTimeline(QObject* target, double duration, Starter start)
    : target(target)
    , hadTarget(target)
    , duration(duration > 0 ? duration : 0)
    , start(std::move(start))
{
}

bool ValueTimeline::HasLostTarget() const
{
    const auto* object = qobject_cast<const SceneObject*>(target.data());
    return (hadTarget && !target) || (object && object->IsDestroyed());
}

void ValueTimeline::ShowRun(double time, bool forward, const Interrupted&)
{
    const double linear = duration > 0 ? time / duration : static_cast<double>(forward);
    // Some curves miss their ends by a little.
    const double eased = linear <= 0 || linear >= 1 ? linear : curve.valueForProgress(linear);
    Call([&] {
        // The start value is read at the first showing, not at creation. The writer is then kept,
        // also through `ResetRun`, so that later loops begin at the same value.
        if (!write)
            write = start();
        write({linear, eased, snaps});
    });
}

void ValueTimeline::ResetRun()
{
    if (write)
        Call([this] { write({0, 0, snaps}); });
}

CallbackTimeline::CallbackTimeline(std::function<void()> callback)
    : callback(std::move(callback))
{
}

void CallbackTimeline::ShowRun(double, bool forward, const Interrupted&)
{
    // Only a change of direction calls: winding forward twice calls once, and going back over it
    // calls again.
    if (std::exchange(isPassed, forward) != forward)
        Call(callback);
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> step)
{
    // Steps with the same start, give or take the tolerance, stay in the order in which they were
    // added.
    entries.insert(std::ranges::upper_bound(entries, time + TimeTolerance, {}, &Entry::start), {time, std::move(step)});
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step)
{
    lastAppend = RunDuration();
    Join(std::move(step));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> step)
{
    Insert(lastAppend, std::move(step));
}

void SequenceTimeline::AppendInterval(double seconds)
{
    // An interval is no entry, only a later end. After 2 seconds of steps and an interval of 1,
    // `Join` inserts at 2 and `Append` at 3.
    lastAppend = RunDuration();
    lastIntervalEnd = lastAppend + seconds;
}

std::vector<std::shared_ptr<Timeline>> SequenceTimeline::Steps() const
{
    std::vector<std::shared_ptr<Timeline>> steps;
    for (const Entry& entry : entries)
        steps.push_back(entry.step);
    return steps;
}

double SequenceTimeline::RunDuration() const
{
    double end = lastIntervalEnd;
    for (const Entry& entry : entries)
        end = std::max(end, entry.start + entry.step->TotalDuration());
    return end;
}

void SequenceTimeline::ShowRun(double time, bool forward, const Interrupted& interrupted)
{
    // A copy, since a callback may add steps.
    std::vector<Entry> ordered = entries;
    // Where two steps change the same value, the earlier one must write last on the way back.
    if (!forward)
        std::ranges::reverse(ordered);
    for (const auto& [start, step] : ordered) {
        if (interrupted())
            return;
        if (forward)
            step->WindForward(time - start, interrupted);
        else
            step->WindBack(time - start, interrupted);
    }
}

void SequenceTimeline::ResetRun()
{
    for (const auto& step : Steps() | std::views::reverse)
        step->Reset();
}

} // namespace ostrel::tween

/*
 * Plays the timelines behind the `Tween` handles. One `Player` holds them in a list, and on the
 * clock's signal its `Step` moves those that are neither paused, arrived nor part of a sequence,
 * then drops the ended ones. Handles are weak and reach their timeline through `Lock`, which
 * treats a dead one as gone even before it is freed. Orders given from within a callback raise
 * `Playback::orders`, by which a winding under way learns that it is overruled.
 */
#include "platform/tween/Tween.h"

#include "platform/routines/Clock.h"
#include "platform/signals/Owner.h"
#include "platform/tween/Timeline.h"

#include <QScopedValueRollback>

namespace ostrel {

using tween::SequenceTimeline;
using tween::Timeline;
using TimelinePointer = std::shared_ptr<Timeline>;

namespace {

/// Moves a timeline by that much time, in the direction that it has.
void Advance(Timeline& timeline, double seconds)
{
    tween::Playback& playback = timeline.playback;
    // The count is copied at the outset, so an order given by a callback makes the two differ and
    // ends this winding.
    const auto interrupted = [&, orders = playback.orders] { return playback.orders != orders || !timeline.IsAlive(); };

    playback.time =
        std::clamp(playback.time + (playback.isBackwards ? -seconds : seconds), 0.0, timeline.TotalDuration());
    if (playback.isBackwards)
        timeline.WindBack(playback.time, interrupted);
    else
        timeline.WindForward(playback.time, interrupted);
    // From here on the playback belongs to the newer order. Marking it as arrived would halt a
    // tween that has just been restarted.
    if (interrupted())
        return;

    // Backwards, arrival is at time 0 and not where `onRewind` is called, so the delay is passed
    // through as well.
    playback.hasArrived = playback.isBackwards ? playback.time <= tween::TimeTolerance : timeline.IsComplete();
    if (playback.hasArrived && playback.autoKill && !timeline.isStep)
        timeline.Kill();
}

bool IsMoving(const Timeline& timeline)
{
    return timeline.IsAlive() && !timeline.isStep && !timeline.playback.isPaused && !timeline.playback.hasArrived;
}

void HeadFor(Timeline& timeline, bool backwards)
{
    tween::Playback& playback = timeline.playback;
    playback.isPaused = false;
    // In the same direction this only ends a pause. A turn also frees a tween that had arrived and
    // stops the winding under way.
    if (std::exchange(playback.isBackwards, backwards) == backwards)
        return;
    playback.hasArrived = false;
    ++playback.orders;
}

void CollectOf(const QObject* target, const std::vector<TimelinePointer>& timelines,
               std::vector<TimelinePointer>& found)
{
    for (const TimelinePointer& timeline : timelines) {
        // Shared pointers are gathered, so that what is found stays valid while callbacks change
        // the lists.
        if (timeline->Target() == target)
            found.push_back(timeline);
        CollectOf(target, timeline->Steps(), found);
    }
}

/// Holds and plays all tweens. It is kept by its listener on the clock, and so goes with the clock; it listens only
/// while it has tweens, so that the clock may rest.
class Player : public Owner {
public:
    static std::shared_ptr<Player> Find() { return current.lock(); }

    static std::shared_ptr<Player> Get()
    {
        auto player = Find();
        if (!player)
            current = player = std::make_shared<Player>();
        // One that has just let go of its listener may still be asked, within the frame that it let go in.
        if (!std::exchange(player->isListening, true))
            player->Listen(Clock::Get().Animating, [player](double deltaTime) { player->Step(deltaTime); });
        return player;
    }

    std::vector<TimelinePointer> timelines;

private:
    void Step(double deltaTime)
    {
        // By index: callbacks start further tweens, which wait for the next frame.
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            // Asked at the timeline's turn, since an earlier callback in this frame may have
            // paused or killed it. The list may grow meanwhile, but the timeline itself stays
            // where it is.
            if (IsMoving(*timelines[i]))
                Advance(*timelines[i], deltaTime);
        }
        // Freed only after the list is whole again, since what a callback has captured may start or kill tweens.
        const auto ended = std::ranges::stable_partition(
            timelines, [](const TimelinePointer& timeline) { return timeline->IsAlive() && !timeline->isStep; });
        const std::vector<TimelinePointer> freed(ended.begin(), ended.end());
        // A timeline that became a step leaves the list here too and lives on in its sequence.
        timelines.erase(ended.begin(), ended.end());
        if (timelines.empty() && std::exchange(isListening, false))
            StopListening(Clock::Get().Animating);
    }

    bool isListening = false;
    static inline std::weak_ptr<Player> current;
};

SequenceTimeline& AsSequence(Timeline& timeline)
{
    auto* sequence = dynamic_cast<SequenceTimeline*>(&timeline);
    if (!sequence)
        throw std::logic_error("Only a sequence has steps");
    return *sequence;
}

/// Takes a tween from the clock. One that has ended stands in the sequence as an empty step.
TimelinePointer AsStep(TimelinePointer timeline)
{
    // An empty sequence lasts 0 seconds, so it adds no time but still marks a place for `Join`.
    if (!timeline)
        return std::make_shared<SequenceTimeline>();
    // From now on `IsMoving` is false for it, otherwise both the player and the sequence would
    // wind it.
    timeline->isStep = true;
    return timeline;
}

TimelinePointer CallbackStep(const Timeline& sequence, Tween::Callback callback)
{
    auto step = std::make_shared<tween::CallbackTimeline>(std::move(callback));
    // `IsAlive` asks a timeline for its own owner, so the step needs the one of its sequence.
    step->owner = sequence.owner;
    return AsStep(step);
}

} // namespace

Tween::Tween(std::weak_ptr<Timeline> timeline)
    : timeline(std::move(timeline))
{
}

Tween Tween::Start(Owner* owner, TimelinePointer timeline)
{
    timeline->owner = owner->GetLifetime();
    // The list now holds the timeline and the handle only points to it weakly, so dropping the
    // handle does not stop the tween.
    return Tween(Player::Get()->timelines.emplace_back(std::move(timeline)));
}

TimelinePointer Tween::Lock() const
{
    TimelinePointer locked = timeline.lock();
    return locked && locked->IsAlive() ? locked : nullptr;
}

Tween Tween::Change(const std::function<void(Timeline&)>& change) const
{
    // A copy, since a callback may reassign or free the handle.
    const Tween self = *this;
    // The locked pointer keeps the timeline in existence until the change is done, whatever its
    // callbacks kill.
    if (const TimelinePointer locked = Lock())
        change(*locked);
    return self;
}

Tween Tween::Sequence(Owner* owner)
{
    return Start(owner, std::make_shared<SequenceTimeline>());
}

Tween Tween::Append(Tween step) const
{
    return Change([&, added = AsStep(step.Lock())](Timeline& self) { AsSequence(self).Append(added); });
}

Tween Tween::Join(Tween step) const
{
    return Change([&, added = AsStep(step.Lock())](Timeline& self) { AsSequence(self).Join(added); });
}

Tween Tween::Insert(double time, Tween step) const
{
    return Change([&, added = AsStep(step.Lock())](Timeline& self) { AsSequence(self).Insert(time, added); });
}

Tween Tween::AppendInterval(double seconds) const
{
    return Change([&](Timeline& self) { AsSequence(self).AppendInterval(seconds); });
}

Tween Tween::AppendCallback(Callback callback) const
{
    // The callback takes the place of the last appended step: after 2 seconds of steps, a `Join`
    // that follows it starts at 2, along with the call.
    return Change([&](Timeline& self) { AsSequence(self).Append(CallbackStep(self, callback)); });
}

Tween Tween::InsertCallback(double time, Callback callback) const
{
    return Change([&](Timeline& self) { AsSequence(self).Insert(time, CallbackStep(self, callback)); });
}

Tween Tween::SetEase(Ease ease) const
{
    return Change([&](Timeline& self) { self.curve.setType(static_cast<QEasingCurve::Type>(ease)); });
}

Tween Tween::SetDelay(double seconds) const
{
    return Change([&](Timeline& self) { self.delay = std::max(seconds, 0.0); });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return Change([&](Timeline& self) {
        self.loops = count;
        self.loopType = type;
    });
}

Tween Tween::SetSpeed(double factor) const
{
    // Written this way round, the test refuses NaN as well.
    if (!(factor > 0))
        throw std::invalid_argument("A tween's speed must be above zero");
    // Keeps time multiplied by speed the same, so that the tween does not jump: 2 seconds at speed
    // 1 become 1 second at speed 2.
    return Change([&](Timeline& self) { self.playback.time *= std::exchange(self.speed, factor) / factor; });
}

Tween Tween::SetSnapping(bool snaps) const
{
    return Change([&](Timeline& self) { self.snaps = snaps; });
}

Tween Tween::SetAutoKill(bool kills) const
{
    return Change([&](Timeline& self) { self.playback.autoKill = kills; });
}

Tween Tween::OnStart(Callback callback) const
{
    return Change([&](Timeline& self) { self.onStart = callback; });
}

Tween Tween::OnUpdate(Callback callback) const
{
    return Change([&](Timeline& self) { self.onUpdate = callback; });
}

Tween Tween::OnComplete(Callback callback) const
{
    return Change([&](Timeline& self) { self.onComplete = callback; });
}

Tween Tween::OnRewind(Callback callback) const
{
    return Change([&](Timeline& self) { self.onRewind = callback; });
}

Tween Tween::OnKill(Callback callback) const
{
    return Change([&](Timeline& self) { self.onKill = callback; });
}

void Tween::Pause() const
{
    // This is not counted as an order, so a winding under way still finishes its frame.
    Change([](Timeline& self) { self.playback.isPaused = true; });
}

void Tween::Play() const
{
    // `hasArrived` stays as it is, so a tween that stands at its end does not move until it is
    // turned or restarted.
    Change([](Timeline& self) { self.playback.isPaused = false; });
}

void Tween::PlayForward() const
{
    Change([](Timeline& self) { HeadFor(self, false); });
}

void Tween::PlayBackwards() const
{
    Change([](Timeline& self) { HeadFor(self, true); });
}

void Tween::Restart() const
{
    Change([](Timeline& self) {
        // Time, direction and pause go back to their defaults. The count must go up and not back
        // to 0, or a winding under way might not notice the restart.
        self.playback = {.autoKill = self.playback.autoKill, .orders = self.playback.orders + 1};
        self.Reset();
    });
}

void Tween::Complete() const
{
    Change([](Timeline& self) {
        // `isCompleting` keeps a callback on the way to the end from starting a second completion
        // inside the first.
        if (self.IsComplete() || self.playback.isCompleting || std::isinf(self.TotalDuration()))
            return;
        HeadFor(self, false);
        // `HeadFor` counts only a turn, but a winding that was already going forward has to stop
        // too.
        ++self.playback.orders;
        const QScopedValueRollback completing(self.playback.isCompleting, true);
        // `Advance` adds this to the time and clamps the sum: at 1 of 3 seconds, 4 becomes 3.
        Advance(self, self.TotalDuration());
    });
}

void Tween::Kill(bool complete) const
{
    // The handle is copied because a callback during the completion may free the one that `Kill`
    // was called on.
    Change([complete, handle = *this](Timeline& self) {
        // Asked from a callback of a completion under way, which must run to its end first.
        if (complete && self.playback.isCompleting) {
            // `Advance` reads this flag on arrival and then does the killing.
            self.playback.autoKill = true;
            return;
        }
        if (complete)
            handle.Complete();
        // Still needed after `Complete`, which leaves an endless tween, a step or one without
        // auto-kill alive. On a killed one it does nothing.
        self.Kill();
    });
}

void Tween::KillAll(const QObject* target, bool complete)
{
    const auto player = Player::Find();
    // Sequences and tweens without a target report a null target, so a null here would match them
    // all.
    if (!player || !target)
        return;
    std::vector<TimelinePointer> found;
    CollectOf(target, player->timelines, found);
    for (const TimelinePointer& timeline : found)
        Tween(timeline).Kill(complete);
}

bool Tween::IsActive() const
{
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const
{
    const TimelinePointer locked = Lock();
    return locked && IsMoving(*locked);
}

bool Tween::IsBackwards() const
{
    const TimelinePointer locked = Lock();
    return locked && locked->playback.isBackwards;
}

bool Tween::IsComplete() const
{
    const TimelinePointer locked = Lock();
    return locked && locked->IsComplete();
}

double Tween::Duration() const
{
    const TimelinePointer locked = Lock();
    return locked ? locked->TotalDuration() : 0;
}

TweenWait::TweenWait(Tween tween)
    : tween(std::move(tween))
{
}

TweenWait::~TweenWait()
{
    // A wait that ended by itself leaves the tween alone, so one without auto-kill can be played
    // again.
    if (!await_ready())
        tween.Kill();
}

bool TweenWait::await_ready() const
{
    const TimelinePointer locked = tween.Lock();
    // A sequence winds its steps without touching their `playback`, so for a step only
    // `IsComplete` tells that the end is reached. An ended or empty tween is not waited for.
    return !locked || (locked->isStep ? locked->IsComplete() : locked->playback.hasArrived);
}

} // namespace ostrel

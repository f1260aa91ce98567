#pragma once

#include "platform/signals/Lifetime.h"
#include "platform/tween/Ease.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

/// The inside of `Tween`: things that can be wound to a time. They know nothing of the clock.
namespace ostrel::tween {

/// Frame times add up with rounding errors, which must not cost a frame.
constexpr double TimeTolerance = 1e-9;

/// Where a timeline that plays by itself stands, and where it is heading.
struct Playback {
    double time = 0;
    bool isBackwards = false;
    bool isPaused = false;
    bool hasArrived = false;
    bool isCompleting = false;
    bool autoKill = true;
    /// Counts the orders that overrule a winding under way.
    int orders = 0;
};

/// One winding of a timeline. A callback may kill, complete or turn the tween, after which the winding must stop.
using Interrupted = std::function<bool()>;

/// Delay, loops and callbacks, around a run whose content a subclass gives.
class Timeline {
public:
    virtual ~Timeline() = default;

    double delay = 0;
    int loops = 1; ///< Negative for no end.
    LoopType loopType = LoopType::Restart;
    double speed = 1;
    QEasingCurve curve = QEasingCurve::OutQuad;
    bool snaps = false;
    std::function<void()> onStart, onUpdate, onComplete, onRewind, onKill;
    Lifetime owner;
    Playback playback;
    /// A step is wound by its sequence.
    bool isStep = false;

    /// With the delay, the loops and the speed.
    double TotalDuration() const;
    bool IsComplete() const { return isComplete; }
    bool IsAlive() const { return !isKilled && owner.IsAlive() && !HasLostTarget(); }

    void WindForward(double time, const Interrupted& interrupted);
    void WindBack(double time, const Interrupted& interrupted);
    /// Returns to the start values without a callback.
    void Reset();
    void Kill();

    virtual const QObject* Target() const { return nullptr; }
    virtual std::vector<std::shared_ptr<Timeline>> Steps() const { return {}; }

protected:
    virtual double RunDuration() const = 0;
    virtual bool HasLostTarget() const { return false; }
    virtual void ShowRun(double time, bool forward, const Interrupted& interrupted) = 0;
    virtual void ResetRun() = 0;
    /// Takes a copy, since a callback may replace itself.
    static void Call(std::function<void()> callback);

private:
    bool IsReversed() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    int LoopAt(double time) const;
    void ShowLoop(double time, bool forward, const Interrupted& interrupted);
    bool Wind(double time, bool forward, const Interrupted& interrupted);

    int loop = 0;
    bool hasStarted = false;
    bool isUnderWay = false;
    bool isComplete = false;
    bool isKilled = false;
};

/// Changes one value.
class ValueTimeline : public Timeline {
public:
    struct Progress {
        double linear;
        double eased;
        bool snaps;
    };
    using Writer = std::function<void(Progress)>;
    /// Reads the start value and gives what writes the values after it.
    using Starter = std::function<Writer()>;

    /// Without a target, it lives as long as its owner.
    ValueTimeline(QObject* target, double duration, Starter start);

    const QObject* Target() const override { return target; }

protected:
    double RunDuration() const override { return duration; }
    bool HasLostTarget() const override;
    void ShowRun(double time, bool forward, const Interrupted& interrupted) override;
    void ResetRun() override;

private:
    QPointer<QObject> target;
    bool hadTarget;
    double duration;
    Starter start;
    Writer write;
};

/// A call that is made whenever its moment is passed, in either direction.
class CallbackTimeline : public Timeline {
public:
    explicit CallbackTimeline(std::function<void()> callback);

protected:
    double RunDuration() const override { return 0; }
    void ShowRun(double time, bool forward, const Interrupted& interrupted) override;
    void ResetRun() override { isPassed = false; }

private:
    std::function<void()> callback;
    bool isPassed = false;
};

class SequenceTimeline : public Timeline {
public:
    void Insert(double time, std::shared_ptr<Timeline> step);
    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step);
    void AppendInterval(double seconds);

    std::vector<std::shared_ptr<Timeline>> Steps() const override;

protected:
    double RunDuration() const override;
    void ShowRun(double time, bool forward, const Interrupted& interrupted) override;
    void ResetRun() override;

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> step;
    };
    std::vector<Entry> entries; ///< In order of their starts.
    double lastAppend = 0;
    double lastIntervalEnd = 0;
};

} // namespace ostrel::tween

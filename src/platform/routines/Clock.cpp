#include "platform/routines/Clock.h"

#include "platform/routines/RoutineScheduler.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace ostrel {
namespace {

constexpr double DefaultFrameRate = 60;
// After a stall, animations go on from where they were instead of jumping to their end.
constexpr double LongestFrame = 1.0 / 3;

Clock* current = nullptr;

class FrameAnimationDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qRound64(running * 1000); }

    void Advance(double seconds)
    {
        if (!isRunning())
            return;
        running += seconds;
        advanceAnimation();
    }

protected:
    void start() override
    {
        running = 0;
        QAnimationDriver::start();
    }

private:
    double running = 0;
};

/// Ends a rest with whatever event the program handles: input, the network, a timer, a call from another thread.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void()> wake)
        : wake(std::move(wake))
    {
    }

    bool watching = false;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (watching)
            wake();
        return false;
    }

private:
    std::function<void()> wake;
};

} // namespace

struct Clock::Parts {
    Mode mode = Mode::Real;
    QElapsedTimer sinceStart;
    QTimer ticker;
    /// Ends a rest when a routine comes due.
    QTimer alarm;
    std::unique_ptr<EventWatch> events;
    std::vector<std::pair<Lifetime, std::function<bool()>>> needs;
    bool resting = false;
    FrameAnimationDriver animations;
    double lastTick = 0;
    double steppedTime = 0;
    qint64 startDate = QDateTime::currentMSecsSinceEpoch();
    qint64 dateOffset = 0;
    bool stepping = false;
    std::vector<std::shared_ptr<void>> kept;
    std::optional<RoutineScheduler> routines{std::in_place};
};

Clock::Clock(Mode mode)
    : parts(std::make_unique<Parts>())
{
    if (current)
        throw std::logic_error("There is a Clock already");
    current = this;
    parts->mode = mode;
    parts->sinceStart.start();
    parts->animations.install();
    if (mode == Mode::Manual)
        return;

    QObject::connect(&parts->ticker, &QTimer::timeout, [this] {
        const double now = RealTime();
        Step(std::min(now - std::exchange(parts->lastTick, now), LongestFrame));
        RestUntilNeeded();
    });
    parts->ticker.setTimerType(Qt::PreciseTimer);
    SetFrameRate(DefaultFrameRate);
    parts->ticker.start();
    parts->alarm.setSingleShot(true);
    parts->alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&parts->alarm, &QTimer::timeout, [this] { EndRest(); });
    parts->events = std::make_unique<EventWatch>([this] { EndRest(); });
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(parts->events.get());
    QObject::connect(&parts->animations, &QAnimationDriver::started, [this] { EndRest(); });
}

Clock::~Clock()
{
    if (QCoreApplication* application = QCoreApplication::instance(); application && parts->events)
        application->removeEventFilter(parts->events.get());
    // What these hold may still ask for the time as it goes.
    parts->routines.reset();
    while (!parts->kept.empty())
        std::exchange(parts->kept, {}).clear();
    parts->animations.uninstall();
    current = nullptr;
}

Clock& Clock::Get()
{
    if (!current)
        throw std::logic_error("There is no Clock");
    return *current;
}

bool Clock::IsManual() const
{
    return parts->mode == Mode::Manual;
}

double Clock::RealTime() const
{
    return IsManual() ? parts->steppedTime : double(parts->sinceStart.nsecsElapsed()) / 1e9;
}

QDateTime Clock::UtcNow() const
{
    const qint64 now =
        IsManual() ? parts->startDate + qRound64(parts->steppedTime * 1000) : QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(now + parts->dateOffset, Qt::UTC);
}

void Clock::SetUtcNow(const QDateTime& now)
{
    parts->dateOffset += UtcNow().msecsTo(now);
}

void Clock::SetPaused(bool isPaused)
{
    EndRest();
    paused = isPaused;
}

void Clock::SetFrameRate(double framesPerSecond)
{
    parts->ticker.setInterval(int(1000 / (framesPerSecond >= 1 ? framesPerSecond : DefaultFrameRate)));
}

void Clock::NeedFramesWhile(const Lifetime& owner, std::function<bool()> needed)
{
    parts->needs.emplace_back(owner, std::move(needed));
}

double Clock::SecondsUntilNeeded() const
{
    if (Updating.HasListeners() || Animating.HasListeners() || parts->animations.isRunning())
        return 0;
    std::erase_if(parts->needs, [](const auto& need) { return !need.first.IsAlive(); });
    // A copy: what is asked may add a need of its own.
    const auto needs = parts->needs;
    if (std::ranges::any_of(needs, [](const auto& need) { return need.first.IsAlive() && need.second(); }))
        return 0;
    return parts->routines->SecondsUntilDue();
}

void Clock::Wake()
{
    if (QThread::currentThread() != parts->ticker.thread())
        QMetaObject::invokeMethod(
            &parts->ticker, [this] { EndRest(); }, Qt::QueuedConnection);
    else
        EndRest();
}

void Clock::RestUntilNeeded()
{
    // A frame's end within a dialog's own event loop is not the frame's.
    if (parts->stepping)
        return;
    // A frame or two more cost less than putting the timer to sleep and waking it.
    const double frameLength = parts->ticker.interval() / 1000.0;
    const double until = SecondsUntilNeeded();
    if (until < 2 * frameLength)
        return;
    parts->ticker.stop();
    parts->resting = true;
    parts->events->watching = true;
    // Woken a frame early, so that the frame that finds the routine due comes when it would have.
    if (std::isfinite(until))
        parts->alarm.start(int(std::min((until - frameLength) * 1000, double(std::numeric_limits<int>::max()))));
}

void Clock::EndRest()
{
    if (!parts->resting)
        return;
    parts->resting = false;
    parts->events->watching = false;
    parts->alarm.stop();
    // The frames left out would have moved frame time on by the time rested.
    const double now = RealTime();
    const double rested = now - std::exchange(parts->lastTick, now);
    if (!paused)
        time += rested;
    parts->ticker.start();
}

void Clock::Step(double seconds)
{
    // A dialog's own event loop must not start a frame inside a frame.
    if (parts->stepping)
        return;
    const QScopedValueRollback stepping(parts->stepping, true);

    ++frame;
    parts->steppedTime += seconds;
    deltaTime = paused ? 0 : seconds;
    time += deltaTime;

    FrameBeginning.Dispatch(deltaTime);
    Updating.Dispatch(deltaTime);
    parts->routines->ResumeDue(false);
    Animating.Dispatch(deltaTime);
    parts->animations.Advance(deltaTime);
    parts->routines->ResumeDue(true);
    FrameEnding.Dispatch();
    std::exchange(parts->kept, {}).clear();
}

void Clock::Advance(double seconds)
{
    const int frames = std::max(1, qRound(seconds * DefaultFrameRate));
    for (int i = 0; i < frames; ++i)
        Step(seconds / frames);
}

void Clock::KeepUntilEndOfFrame(std::shared_ptr<void> object)
{
    parts->kept.push_back(std::move(object));
}

RoutineScheduler& Clock::Routines()
{
    return parts->routines.value();
}

} // namespace ostrel

#include "platform/routines/Clock.h"

#include "platform/routines/RoutineScheduler.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTimer>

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

} // namespace

struct Clock::Parts {
    Mode mode = Mode::Real;
    QElapsedTimer sinceStart;
    QTimer ticker;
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
    });
    parts->ticker.setTimerType(Qt::PreciseTimer);
    SetFrameRate(DefaultFrameRate);
    parts->ticker.start();
}

Clock::~Clock()
{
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

void Clock::SetFrameRate(double framesPerSecond)
{
    parts->ticker.setInterval(int(1000 / (framesPerSecond >= 1 ? framesPerSecond : DefaultFrameRate)));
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

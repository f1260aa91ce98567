#pragma once

#include "platform/signals/Signal.h"

#include <QDateTime>

namespace ostrel {

class RoutineScheduler;

/// The one source of time: it drives routines, tweens, time limits and QML animations, and tells the date.
/// One exists at a time. The application makes it; a test makes a manual one and steps it.
class Clock {
public:
    enum class Mode { Real, Manual };

    explicit Clock(Mode mode);
    ~Clock();
    static Clock& Get();

    /// The phases of a frame, in their order. Routines are resumed between the first two.
    Signal<double> Updating;
    Signal<double> Animating;
    Signal<> FrameEnding;

    bool IsManual() const;
    std::uint64_t Frame() const { return frame; }
    /// Seconds of frame time since the start, and the length of this frame. Both stand still while paused.
    double Time() const { return time; }
    double DeltaTime() const { return deltaTime; }
    /// Seconds since the start, pauses included.
    double RealTime() const;
    QDateTime UtcNow() const;
    QDateTime LocalNow() const { return UtcNow().toLocalTime(); }

    /// Makes this program's idea of the date differ from the machine's.
    void SetUtcNow(const QDateTime& now);
    void SetPaused(bool isPaused) { paused = isPaused; }
    void SetFrameRate(double framesPerSecond);

    /// Runs one frame of that length, or as many frames of a sixtieth of a second as fill that time.
    void Step(double seconds = 1.0 / 60);
    void Advance(double seconds);

    /// Keeps the object alive until this frame has ended, for what may be let go from inside its own method.
    void KeepUntilEndOfFrame(std::shared_ptr<void> object);
    RoutineScheduler& Routines();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    std::uint64_t frame = 0;
    double time = 0;
    double deltaTime = 0;
    bool paused = false;
};

} // namespace ostrel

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

    /// The phases of a frame, in their order. Routines are resumed between Updating and Animating.
    /// A listener of Updating or Animating is stepped in every frame, and so keeps the frames coming; the first and the
    /// last phase come with whatever frame runs, and ask for none.
    Signal<double> FrameBeginning;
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
    bool IsPaused() const { return paused; }
    void SetPaused(bool isPaused);
    void SetFrameRate(double framesPerSecond);

    /// Asked as each frame ends, for as long as the owner lives, whether the next frame is needed.
    void NeedFramesWhile(const Lifetime& owner, std::function<bool()> needed);
    /// In how many seconds of real time a frame is next needed: none for the next one, infinity while nothing waits.
    /// On the real clock no frames run until then, but for the next event that the program handles: the time between
    /// counts as frame time all the same.
    double SecondsUntilNeeded() const;
    /// Brings the frames back now, as an event would. Any thread may call it.
    void Wake();

    /// Runs one frame of that length, or as many frames of a sixtieth of a second as fill that time.
    void Step(double seconds = 1.0 / 60);
    void Advance(double seconds);

    /// Keeps the object alive until this frame has ended, for what may be let go from inside its own method.
    void KeepUntilEndOfFrame(std::shared_ptr<void> object);
    RoutineScheduler& Routines();

private:
    void RestUntilNeeded();
    void EndRest();

    struct Parts;
    std::unique_ptr<Parts> parts;
    std::uint64_t frame = 0;
    double time = 0;
    double deltaTime = 0;
    bool paused = false;
};

} // namespace ostrel

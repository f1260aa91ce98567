#pragma once

namespace ostrel::jinsor {

/// The airplane's way along its curve, as a clip of one second: a progress from 0 to 1 that can be set, plays at a
/// speed, and stops playing when it reaches the end.
class JNS_FlightClip {
public:
    static constexpr double Length = 1;

    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    double Time() const { return time; }
    /// Clamped to the clip.
    void SetTime(double seconds);
    double Speed() const { return speed; }
    void SetSpeed(double factor) { speed = factor; }

    /// Moves on by a frame; gives whether the progress changed, so that it is drawn again.
    bool Advance(double deltaTime);
    double Progress() const { return time / Length; }

private:
    double time = 0;
    double speed = 1;
    bool playing = false;
};

} // namespace ostrel::jinsor

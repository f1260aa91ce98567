#pragma once

#include <QString>
#include <functional>

namespace ostrel {
struct MVK_ServerTimeResponseVo;
}

namespace ostrel::games {

/// Seconds left to a deadline of the server's. Its holder advances it by the frame time, and while it is enabled by
/// the time that the application spent away (`MVK_AppSignals::UpdateInternal`), so that it keeps to the server.
class Countdown {
public:
    /// Plays a sound of `length` seconds so that it ends on the deadline, with the seek at which it starts.
    using Cue = std::function<void(double seek)>;

    void Start(double seconds);
    /// From the server's current time to `deadline`, an absolute time of the server's.
    void StartAt(const MVK_ServerTimeResponseVo& serverTime, const QString& deadline);
    void Stop();
    /// Gives true in the step that ends it.
    bool Advance(double seconds);

    double Remaining() const { return remaining; }
    bool IsRunning() const { return remaining > 0; }
    /// Whole seconds as shown: 4.2 left shows 5.
    int ShownSeconds() const;

    /// Started once each countdown, at the seek `length` − seconds left, when that many or fewer are left.
    void SetCue(double length, Cue play);

private:
    void CheckCue();

    double remaining = 0;
    double cueLength = 0;
    Cue cue;
    bool cued = false;
};

} // namespace ostrel::games

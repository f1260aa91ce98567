#pragma once

#include "games/common/countdown/Countdown.h"

#include <QString>

#include <optional>

// What the games of numbered seats share (PL1 up, a matching countdown, a turn ring), apart from their screens.

namespace ostrel::games {

/// A player's or a pawn's number: the id's last character. 0 for an empty id, and for a character that is not a digit,
/// which is logged under `logTag`.
int PlayerNumberOf(const QString& id, const QString& logTag);

/// The matching countdown's text for whole seconds: as they are up to a minute, with the caption beside them, and as
/// "MM:SS" without it above.
struct MatchingTimerText {
    QString text;
    bool showsCaption = false;
    /// The caption then reads in the singular.
    bool isOneSecond = false;
};
MatchingTimerText MatchingTimerTextOf(int seconds);

/// The matching view's countdown: to the matching deadline, and then to the start. It counts whole seconds rounded up,
/// also loses the seconds spent paused, and stays idle once it has reached 0 until it is given a new time.
class MatchingCountdown {
public:
    enum class Message { None, Matching, MatchingOver, Starting };

    void SetMatchingTimeout(double seconds);
    void SetGameStartTimeout(double seconds);
    void StopMatching();
    /// Returns true in the update that reaches 0.
    bool Update(double elapsed);

    bool IsCounting() const { return countdown.IsRunning(); }
    bool IsStartGame() const { return isStartGame; }
    /// The seconds shown, rounded up.
    int SecondsShown() const { return countdown.ShownSeconds(); }
    Message Shown() const { return message; }

private:
    Countdown countdown;
    bool isStartGame = false;
    Message message = Message::None;
};

/// A turn's ring, which empties over the turn's seconds, also by the time spent paused.
class TurnRing {
public:
    /// A time of 0 or less empties the ring at its first update.
    void Start(double seconds);
    void Stop();
    /// Returns true once, when the ring has just run out.
    bool Advance(double elapsed);
    /// From 1, full, to 0.
    double Fill() const;
    bool IsRunning() const { return running; }

private:
    Countdown countdown;
    double seconds = 0;
    bool running = false;
};

/// The last seconds of the local player's own turn, announced by a sound: it starts `Lead` seconds before the end,
/// at the offset into the clip that the crossing calls for. A turn that starts inside them is not announced.
class TurnCountdownCue {
public:
    static constexpr double Lead = 5;

    TurnCountdownCue();

    void Start(double secondsLeft);
    void Stop() { countdown.Stop(); }
    /// The offset into the clip when the sound is due now.
    std::optional<double> Advance(double elapsed);

private:
    Countdown countdown;
    std::optional<double> due;
};

/// "{0:0}:{1:00}" of a game clock; 0:00 once it is over.
QString GameClockText(double secondsLeft);

} // namespace ostrel::games

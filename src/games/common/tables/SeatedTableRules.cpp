/*
 * Holds the rules and clocks of seated tables without any screen. The clocks have no timer of
 * their own: their owner passes in the elapsed seconds, and each reports its end or cue from the
 * update that crosses it, however large the step.
 */
#include "games/common/tables/SeatedTableRules.h"

#include "core/logging/MVK_Debug.h"
#include "platform/text/Format.h"

#include <cmath>
#include <utility>

namespace ostrel::games {

int PlayerNumberOf(const QString& id, const QString& logTag)
{
    if (id.isEmpty())
        return 0;
    const QChar last = id.back();
    // The explicit range admits ASCII digits only, while digitValue would also accept digits of
    // other scripts.
    if (last < u'0' || last > u'9') {
        MVK_Debug::LogError(Format("<{0}> 'playerNumber' does not represent a number in a valid format.", logTag));
        return 0;
    }
    return last.digitValue();
}

MatchingTimerText MatchingTimerTextOf(int seconds)
{
    constexpr int Minute = 60;
    if (seconds <= Minute)
        return {QString::number(seconds), true, seconds == 1};
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    // 125 seconds give 2 and 5, padded to "02:05".
    return {twoDigits(seconds / Minute % Minute) + ':' + twoDigits(seconds % Minute), false};
}

void MatchingCountdown::SetMatchingTimeout(double seconds)
{
    isStartGame = false;
    // Rounding up first makes the countdown start on a whole second: 44.2 runs as 45.
    countdown.Start(std::ceil(seconds));
    message = Message::Matching;
}

void MatchingCountdown::SetGameStartTimeout(double seconds)
{
    isStartGame = true;
    countdown.Start(std::ceil(seconds));
    message = Message::Starting;
}

void MatchingCountdown::StopMatching()
{
    countdown.Stop();
    message = Message::None;
}

bool MatchingCountdown::Update(double elapsed)
{
    if (!countdown.Advance(elapsed))
        return false;
    // The end of matching leaves a message to show, while the end of the start countdown leaves
    // none.
    message = isStartGame ? Message::None : Message::MatchingOver;
    return true;
}

void TurnRing::Start(double turnSeconds)
{
    seconds = std::max(turnSeconds, 0.0);
    countdown.Start(seconds);
    running = true;
}

void TurnRing::Stop()
{
    countdown.Stop();
    running = false;
}

bool TurnRing::Advance(double elapsed)
{
    if (!running)
        return false;
    // A turn without time has nothing to count down, and runs out at its first update.
    if (countdown.IsRunning() && !countdown.Advance(elapsed))
        return false;
    // Cleared before returning, so that the end is reported once per Start.
    running = false;
    return true;
}

double TurnRing::Fill() const
{
    // A turn without time empties at once rather than dividing by it.
    return running && seconds > 0 ? countdown.Remaining() / seconds : 0;
}

TurnCountdownCue::TurnCountdownCue()
{
    // The callback only notes the offset; Advance hands it to the caller. It is set once and
    // serves every later Start.
    countdown.SetCue(Lead, [this](double seek) { due = seek; });
}

void TurnCountdownCue::Start(double secondsLeft)
{
    // A turn that starts inside the last seconds is not announced.
    if (secondsLeft <= Lead) {
        // Also drops a countdown left from an earlier turn, which could otherwise still sound
        // during this one. Exactly 5 seconds counts as inside.
        countdown.Stop();
        return;
    }
    countdown.Start(secondsLeft);
}

std::optional<double> TurnCountdownCue::Advance(double elapsed)
{
    due.reset();
    countdown.Advance(elapsed);
    // One cue per turn is enough, so the rest of the turn is not counted. With 9.8 seconds and a
    // step of 5.3, 4.5 are left and the offset is 0.5.
    if (due)
        countdown.Stop();
    return std::exchange(due, std::nullopt);
}

QString GameClockText(double secondsLeft)
{
    // Rounds down, unlike the matching countdown: 5.9 reads 0:05, and a negative time reads 0:00.
    const int whole = secondsLeft > 0 ? int(std::floor(secondsLeft)) : 0;
    return Format("{0}:{1}", whole / 60, QString::number(whole % 60).rightJustified(2, u'0'));
}

} // namespace ostrel::games

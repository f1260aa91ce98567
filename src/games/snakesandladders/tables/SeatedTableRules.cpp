/*
 * Turns player ids and seconds into numbers and display texts, and runs the table's countdowns by
 * elapsed time. Each countdown is set first and then advanced step by step; it reports its end a
 * single time, because reaching the end also puts it in a state where further steps return early.
 */
#include "games/snakesandladders/tables/SeatedTableRules.h"

#include "core/logging/MVK_Debug.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <cmath>

namespace ostrel::games {

int PlayerNumberOf(const QString& id, const QString& logTag)
{
    if (id.isEmpty())
        return 0;
    // Only the last character counts, so "PL3" gives 3. An empty id gives 0 silently, any other
    // ending gives 0 with an error.
    const QChar last = id.back();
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
        return {QString::number(seconds), true};
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    // 125 seconds become "02:05", while 60 or fewer stay a bare number.
    return {twoDigits(seconds / Minute % Minute) + ':' + twoDigits(seconds % Minute), false};
}

void MatchingCountdown::SetMatchingTimeout(double seconds)
{
    matchingTimeout = std::ceil(seconds);
    message = Message::Matching;
}

void MatchingCountdown::SetGameStartTimeout(double seconds)
{
    isStartGame = true;
    matchingTimeout = std::ceil(seconds);
    message = Message::Starting;
}

void MatchingCountdown::StopMatching()
{
    // Below zero, Update returns at once, so a stopped countdown never reports an end.
    matchingTimeout = -1;
    message = Message::None;
}

bool MatchingCountdown::Update(double elapsed)
{
    if (matchingTimeout <= 0)
        return false;
    matchingTimeout -= elapsed;
    if (matchingTimeout > 0)
        return false;
    matchingTimeout = 0;
    // The flag set by SetGameStartTimeout decides whether running out means the search is over.
    message = isStartGame ? Message::None : Message::MatchingOver;
    return true;
}

int MatchingCountdown::SecondsShown() const
{
    return matchingTimeout > 0 ? int(std::ceil(matchingTimeout)) : 0;
}

void TurnRing::Start(double turnSeconds)
{
    seconds = std::max(turnSeconds, 0.0);
    fill = 1;
    running = true;
}

void TurnRing::Stop()
{
    fill = 0;
    running = false;
}

bool TurnRing::Advance(double elapsed)
{
    if (!running || fill <= 0)
        return false;
    // A turn without time empties at once rather than dividing by it.
    fill = seconds > 0 ? std::max(fill - elapsed / seconds, 0.0) : 0;
    if (fill > 0)
        return false;
    running = false;
    return true;
}

std::optional<double> TurnCountdownCue::Advance(double elapsed)
{
    if (left <= Lead)
        return std::nullopt;
    left -= elapsed;
    if (left > Lead)
        return std::nullopt;
    // How far the step overshot the cue: with a Lead of 5, going from 5.1 to 4.9 gives 0.1.
    const double offset = Lead - left;
    left = 0;
    return offset;
}

QString GameClockText(double secondsLeft)
{
    // Rounds down and stops at zero: 125.9 shows as 2:05.
    const int whole = secondsLeft > 0 ? int(std::floor(secondsLeft)) : 0;
    return Format("{0}:{1}", whole / 60, QString::number(whole % 60).rightJustified(2, u'0'));
}

QString OnlineCountText(int count, const QString& colour, const QString& caption)
{
    return Format("<color={0}>\u25CF</color> <color={1}>{2} {3}</color>", count > 0 ? "green" : "grey", colour, count,
                  Markup::Escape(caption));
}

} // namespace ostrel::games

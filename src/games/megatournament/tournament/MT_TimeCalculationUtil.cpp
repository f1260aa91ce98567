/*
 * Turns an end time into the card's timer text, and a prize pool into the colours and tag of its
 * tier. The timer depends on the shared clock, while the tier depends on the amount alone.
 */
#include "games/megatournament/tournament/MT_TimeCalculationUtil.h"

#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

#include <algorithm>

namespace ostrel::megatournament {

namespace {
constexpr qint64 Day = 86'400;
constexpr qint64 TwoHours = 7'200;
} // namespace

QString MT_TimeCalculationUtil::SetTimer(const QString& endAt)
{
    const auto end = ParseIsoTime(endAt);
    if (!end)
        return {};
    const QDateTime now = Clock::Get().UtcNow();
    // The comparison is strict, so at the very end the text is still "00m 00s" and the date
    // follows only after it.
    if (now > *end)
        return FormatTime(end->toLocalTime(), "yyyy-MM-dd HH:mm");
    const qint64 seconds = now.secsTo(*end);
    if (seconds >= Day)
        return Format("{0:D2}d {1:D2}h", seconds / Day, seconds % Day / 3600);
    if (seconds >= TwoHours)
        return Format("{0:D2}h {1:D2}m", seconds / 3600, seconds % 3600 / 60);
    return Format("{0:D2}m {1:D2}s", seconds / 60, seconds % 60);
}

MT_PrizeTier MT_PrizeTier::Of(double prizePool)
{
    // The limits are tested from the highest down and the first match wins, so their order
    // matters.
    if (prizePool >= 10'000'000)
        return {QColor(255, 220, 0), "MT_TOURNAMENT_CARD_008"};
    if (prizePool >= 100'000)
        return {QColor(10, 210, 10), "MT_TOURNAMENT_CARD_009"};
    if (prizePool >= 10'000)
        return {QColor(0, 70, 200), {}, true};
    return {QColor(230, 130, 0), {}};
}

QColor MT_PrizeTier::ShareColour() const
{
    // Only the tier with the light title is lightened: its blue of 200/255 plus 0.5 passes 1 and
    // is clamped there.
    const double shift = hasLightTitle ? 0.5 : -0.5;
    const auto channel = [shift](double value) { return std::clamp(value + shift, 0.0, 1.0); };
    return QColor::fromRgbF(channel(colour.redF()), channel(colour.greenF()), channel(colour.blueF()));
}

} // namespace ostrel::megatournament

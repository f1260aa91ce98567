#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

namespace ostrel::megatournament {

/// What a card says of the time to a tournament's end.
namespace MT_TimeCalculationUtil {

/// "03d 04h" while a day or more is left, "05h 12m" while two hours are, "119m 59s" below that; once it has passed,
/// the end in local time as "2024-03-05 19:30". An unreadable end counts as passed, and gives an empty text.
QString SetTimer(const QString& endAt);

} // namespace MT_TimeCalculationUtil

/// The colour of a tournament's card by its prize pool, and the key of its tag, if it has one.
struct MT_PrizeTier {
    QColor colour;
    QString tagKey;
    /// Only the blue tier has a light title.
    bool hasLightTitle = false;

    static MT_PrizeTier Of(double prizePool);
    /// The share picture's colour: half a channel lighter than a blue card, half darker than the others, opaque.
    QColor ShareColour() const;
};

} // namespace ostrel::megatournament

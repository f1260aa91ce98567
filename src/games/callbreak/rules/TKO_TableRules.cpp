/*
 * Works out seats, card positions, animation times and short texts for the table. The functions
 * keep no state between calls and take what they need as arguments, so they can be called in any
 * order. Empty or out-of-range input mostly gives an empty list, zero or -1 instead of an error.
 */
#include "games/callbreak/rules/TKO_TableRules.h"

#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <QLineF>
#include <cmath>

namespace ostrel::callbreak::TKO_TableRules {

namespace {

constexpr int EmojiCount = 20;
/// A full hand is spread a little wider.
constexpr int WideFanFrom = 12;
constexpr double WideFanExtra = 2;
/// The deal ends a second before its deadline, so that the hand turns over in time.
constexpr double DealMargin = 1;
// Starts are spread over the first two thirds of the budget and a flight takes the remaining
// third, so the last card lands just inside it. Change this and DealFlightShare together.
constexpr double DealStepDivisor = 1.5;
constexpr double DealFlightShare = 1.0 / 3;
constexpr double CollectShare = 1.0 / 5;
constexpr double PulseShare = 0.7;

} // namespace

int GetIndexRelativeToId(const QString& playerId)
{
    static const QStringList ids{"PL1", "PL2", "PL3", "PL4"};
    return int(ids.indexOf(playerId));
}

QStringList SeatOrder(const QStringList& playerIds, const QString& myPlayerId, int seatCount)
{
    QStringList seats(seatCount);
    // An unknown own id counts as PL1, so the seats then keep their number order.
    const int mine = std::max(0, GetIndexRelativeToId(myPlayerId));
    for (const QString& id : playerIds) {
        const int number = GetIndexRelativeToId(id);
        // For PL3 as own player at four seats, PL3 gets view 0, PL4 1, PL1 2 and PL2 3. Adding
        // seatCount is needed because the remainder of a negative number is negative in C++: PL1
        // gives -2, then 2.
        if (number >= 0 && number < seatCount)
            seats[((number - mine) % seatCount + seatCount) % seatCount] = id;
    }
    return seats;
}

QList<CardPlace> FanPlaces(int count, double radius, double spread, double limit)
{
    // Widening comes before the limit, so a wide hand is squeezed from the wider step.
    double step = count >= WideFanFrom ? spread + WideFanExtra : spread;
    if (count > limit)
        step *= limit / count;
    QList<CardPlace> places;
    for (int index = 0; index < count; ++index) {
        // Angles are symmetric about zero: three cards 4 degrees apart stand at 4, 0 and -4.
        const double angle = step * (count - 1) / 2 - step * index;
        const double radians = qDegreesToRadians(angle);
        places.append({QPointF(-radius * std::sin(radians), radius * std::cos(radians)), angle});
    }
    return places;
}

QList<CardPlace> RowPlaces(int count, double x, double spacing, double y)
{
    QList<CardPlace> places;
    // Four cards 100 apart with x at 0 stand at -100, 0, 100 and 200.
    for (int k = 1; k <= count; ++k)
        places.append({QPointF(x + spacing * k - spacing * count * 0.5, y), 0});
    return places;
}

std::pair<int, int> SlotsInUse(int slotCount, int cards)
{
    int first = 0;
    int last = slotCount;
    // Stops at one surplus slot, since taking a pair would then remove one too many. For 13 slots
    // and 10 cards this leaves 1 to 11, and the step below drops slot 11, giving {1, 10}.
    while (last - first > std::max(cards, 0) + 1) {
        ++first;
        --last;
    }
    if (last - first > std::max(cards, 0))
        --last;
    return {first, last - first};
}

bool IsPlayedByDrag(QPointF start, QPointF end)
{
    // The distance counts in any direction: a drag by (140, 60) is about 152 long and plays the
    // card, while (150, 0) does not, as it ends no higher.
    return end.y() > start.y() && QLineF(start, end).length() >= PlayDistance;
}

DealTiming DealTimingFor(double seconds, int seats, int cards)
{
    const double budget = seconds > DealMargin ? seconds - DealMargin : std::max(seconds, 0.0);
    const int flights = seats * cards;
    // With 8.8 seconds, 4 seats and 13 cards the budget is 7.8, a card starts every 0.1 and flies
    // for 2.6, so the last lands at 7.7.
    return {budget, flights > 0 ? budget / flights / DealStepDivisor : 0, budget * DealFlightShare};
}

int DealViewsAtOnce(int seats, int cards)
{
    if (seats <= 0 || cards <= 0)
        return 0;
    // A flight lasts so many steps, whatever the deal's time; a round of the table more may start before the frame
    // in which they land.
    const int flying = int(std::ceil(DealFlightShare * DealStepDivisor * seats * cards)) + seats;
    // Of the cards in flight, those for other seats are counted, rounded up. For 4 seats and 13
    // cards, 30 in flight give 23, and 36 views with the own hand.
    const int others = std::min(flying, seats * cards) * (seats - 1);
    return cards + (others + seats - 1) / seats;
}

Collection CollectionFor(double seconds)
{
    if (seconds <= 0)
        return {};
    const double flight = seconds * CollectShare;
    // With 2 seconds left the flight takes 0.4 and the badge pulses at 0.28.
    return {flight, true, flight * PulseShare};
}

int CountdownSecond(double secondsLeft)
{
    if (secondsLeft >= CountdownClip)
        return 0;
    // 4.6 gives 5 and 4.5 gives 4; the last half second and anything past the deadline give 0.
    return std::max(0, int(std::nearbyint(secondsLeft)));
}

int EmojiRows(int perRow)
{
    return perRow > 0 ? (EmojiCount + perRow - 1) / perRow : 0;
}

int EmojiAt(int row, int column, int perRow)
{
    // With 6 a row, row 3 column 1 is emoji 20, and column 2 would be 21 and gives 0.
    const int number = row * perRow + column + 1;
    return column >= 0 && column < perRow && row >= 0 && number <= EmojiCount ? number : 0;
}

int MessageIndex(const QString& message, int messageCount)
{
    bool isNumber = false;
    const int index = message.toInt(&isNumber);
    // The flag tells a real "0" from text that is no number, for which toInt also returns 0.
    return isNumber && index >= 0 && index < messageCount ? index : -1;
}

QString RoundMessage(const QString& roundWord, int round, const QString& startsIn, const QString& shown,
                     const QString& seconds)
{
    return Format("{0} {1} {2} \n{3} {4}", roundWord, round, startsIn, shown, seconds);
}

QString HandText(int hand, int bid)
{
    return Format("{0}/{1}", hand, bid);
}

QString PointsText(const QString& points)
{
    // Only the points are escaped, so that they cannot break the colour tag around them.
    return Format("PTS: <color=#FFD62C>{0}</color>", Markup::Escape(points));
}

} // namespace ostrel::callbreak::TKO_TableRules

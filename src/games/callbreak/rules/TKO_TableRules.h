#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

namespace ostrel::callbreak {

/// What the table shows, worked out from plain values so that it can be tried without a window. Positions are in
/// design units with y up, angles in degrees anticlockwise.
namespace TKO_TableRules {

constexpr int SeatCount = 4;
/// A hand card is played when it is let go this far from where the drag began, and higher.
constexpr double PlayDistance = 150;
constexpr double OwnTurnCut = 1.0;
/// The countdown sound lasts this long, and ends on the deadline.
constexpr double CountdownClip = 5.0;
constexpr int LowestBid = 1;
constexpr int HighestBid = 8;

/// "PL1" is 0 up to "PL4" 3; anything else -1.
int GetIndexRelativeToId(const QString& playerId);
/// The player id that each seat view shows, the own player first and the others in number order; empty where the
/// seat is free. Ids that name no seat are left out.
QStringList SeatOrder(const QStringList& playerIds, const QString& myPlayerId, int seatCount = SeatCount);

/// One card's place in the hand.
struct CardPlace {
    QPointF position;
    double angle = 0;
};
/// The portrait fan of `count` cards about its pivot: `radius` high, `spread` degrees apart, and no wider than
/// `limit` cards. The first card leans furthest to the left.
QList<CardPlace> FanPlaces(int count, double radius, double spread, double limit);
/// The landscape row, centred half a spacing to the right of `x`.
QList<CardPlace> RowPlaces(int count, double x, double spacing, double y);
/// The slots of the hand in use for `cards` cards, as the first index and the count: a surplus is taken from both
/// ends, an odd one from the end.
std::pair<int, int> SlotsInUse(int slotCount, int cards);

/// Whether a hand card let go at `end` is played, measured in the space of its slot.
bool IsPlayedByDrag(QPointF start, QPointF end);

/// How the deal of `cards` cards to each of `seats` seats spends `seconds`: when each card starts and how long it
/// flies. The cards go round from PL1, whoever deals.
struct DealTiming {
    double budget = 0;
    double step = 0;
    double flight = 0;
};
DealTiming DealTimingFor(double seconds, int seats, int cards);
/// The most card views that such a deal has on the table at once: the own hand, which stays, and the other seats'
/// cards in the air, as each of those goes back to the table's spares when it lands behind its seat.
int DealViewsAtOnce(int seats, int cards);

/// How the trick flies to its winner in the `seconds` left: all at once when no time is left.
struct Collection {
    double flight = 0;
    bool resets = false;
    /// When the winner's badge pulses; negative for not at all.
    double pulseAt = -1;
};
Collection CollectionFor(double seconds);

/// The whole second at which the own turn's countdown sound starts, or 0 while it must wait; halves go to even.
int CountdownSecond(double secondsLeft);

/// The emoji grid: 20 emoji in rows of `perRow`.
int EmojiRows(int perRow);
/// The emoji number (1 to 20) of a cell, or 0 outside the grid.
int EmojiAt(int row, int column, int perRow);

/// The position in the canned messages that `message` names, or -1.
int MessageIndex(const QString& message, int messageCount);

/// "Round 2 starts in \n4 seconds", with the seconds as shown.
QString RoundMessage(const QString& roundWord, int round, const QString& startsIn, const QString& shown,
                     const QString& seconds);

/// "3/5": tricks taken against the bid.
QString HandText(int hand, int bid);
/// Markup: the points in gold.
QString PointsText(const QString& points);

} // namespace TKO_TableRules

} // namespace ostrel::callbreak

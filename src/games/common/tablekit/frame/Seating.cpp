/*
 * Turns seat ids into places on screen: an id gives a number, the number a place relative to the
 * own seat, and the place an index in the list.
 */
#include "games/common/tablekit/frame/Seating.h"

namespace ostrel::games {

std::optional<int> SeatNumber(const QString& playerId, const QString& prefix)
{
    if (!playerId.startsWith(prefix))
        return std::nullopt;
    bool read = false;
    const int number = playerId.mid(prefix.size()).toInt(&read);
    // Ids count from 1, so "PL3" gives 2 and "PL0" none.
    if (!read || number < 1)
        return std::nullopt;
    return number - 1;
}

std::optional<int> RelativeSeat(int myNumber, int number, int seatCount)
{
    if (seatCount <= 0 || myNumber < 0 || myNumber >= seatCount || number < 0 || number >= seatCount)
        return std::nullopt;
    // Adding the count keeps the remainder from going negative: seat 1 seen from 3 of 4 gives 2.
    return (number - myNumber + seatCount) % seatCount;
}

QStringList ArrangeSeats(const QStringList& playerIds, const QString& myPlayerId, int seatCount, const QString& prefix)
{
    QStringList seats(std::max(seatCount, 0));
    // Seat 0 as the viewpoint leaves the numbers unchanged.
    const int mine = SeatNumber(myPlayerId, prefix).value_or(0);
    for (const QString& id : playerIds) {
        const std::optional<int> number = SeatNumber(id, prefix);
        if (const std::optional<int> place = number ? RelativeSeat(mine, *number, seatCount) : std::nullopt)
            seats[*place] = id;
    }
    return seats;
}

} // namespace ostrel::games

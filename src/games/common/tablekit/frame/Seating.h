#pragma once

#include <QStringList>
#include <optional>

namespace ostrel::games {

/// The number of a seat id such as "PL3", counted from 0; none for an id that names no seat.
std::optional<int> SeatNumber(const QString& playerId, const QString& prefix = QStringLiteral("PL"));

/// The place on screen of a player's seat number (both from 0): the own player at 0, the others clockwise after it
/// by number. None for a number, own or other, that has no seat on the screen.
std::optional<int> RelativeSeat(int myNumber, int number, int seatCount);

/// The ids by place on screen, as `RelativeSeat` places them; empty places stay empty, and an id that names no seat
/// on the screen gets none. Without an own seat, as when watching, the seats stay in their numbers' order.
QStringList ArrangeSeats(const QStringList& playerIds, const QString& myPlayerId, int seatCount,
                         const QString& prefix = QStringLiteral("PL"));

} // namespace ostrel::games

#pragma once

#include "games/ludo/match/protocol/KDO_ReconnectRecords.h"

namespace ostrel::ludo {

struct SeatPlace {
    QString playerId;
    QString seatId;
    KDO_PlayerColors color;

    bool operator==(const SeatPlace&) const = default;
};

/// How a table looks to one of its players, who always sits at the bottom left in the colour of their choice.
struct Seating {
    /// Clockwise from the bottom left, all four.
    QList<SeatPlace> places;
    /// The turns of the cells and of the board's picture, anticlockwise in degrees.
    int cellsAngle = 0;
    int pictureAngle = 0;
};

/// None for an id that is no player's.
std::optional<Seating> SeatingFor(const QString& myPlayerId, KDO_PlayerColors myColor);

/// A furious4 score: the steps of the player's pawns from the start cell, doubled for those that are home.
int ScoreOf(const QString& playerId, const QList<KDO_PawnPositionVo>& positions);

} // namespace ostrel::ludo

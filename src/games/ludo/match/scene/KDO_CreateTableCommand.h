#pragma once

#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel::ludo {

struct Seating;

/// Seats the current table's players around the board, with their pawns on the start cells.
class KDO_UpdateTableCommand : public KDO_MatchCommand {
public:
    void Execute() override;

private:
    void AssignSeats(const Seating& seating);
    void PlacePawns(const KDO_TableVo& table);
    void ShowPlayers(const KDO_TableVo& table);
    void ApplyColors(const Seating& seating);
};

/// Opens the in-match screen, and lays out the table.
class KDO_CreateTableCommand : public KDO_UpdateTableCommand {
public:
    void Execute() override;
};

} // namespace ostrel::ludo

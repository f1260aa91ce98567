#pragma once

#include "games/megatournament/game/MT_GameActor.h"

namespace ostrel::megatournament {

class MT_ITournamentModel;

/// Lays the entry's table out on the board: "PL1" on the seat at the bottom left, and only the pawns that the table
/// names.
class MT_UpdateTableCommand : public MT_GameCommand {
public:
    void Execute() override;

private:
    void AssignSeats(const QString& playerId);
    void ShowPlayers(const MT_TableVo& table);
};

/// Opens the gameplay screen, then lays the table out.
class MT_CreateTableCommand : public MT_UpdateTableCommand {
public:
    void Execute() override;
};

/// Puts each pawn that the table names on its cell, with its points.
class MT_SetPlayerStartCellCommand : public MT_GameCommand {
public:
    void Execute() override;
};

class MT_SetPawnToCellCommand : public MT_GameCommand {
public:
    void Execute() override;
};

/// Lays out the pawns of a cell whose list has changed.
class MT_RefreshCellCommand : public MT_GameCommand {
public:
    void Execute() override;
};

/// Brings the board up to the state of a resumed game: pawns, score and turn. It fails for a fresh game, which ends
/// the start sequence.
class MT_SyncTableCommand : public MT_GameCommand {
public:
    void Execute() override;

private:
    void Sync();
    void SyncTurn(const MT_TournamentGameReconnectResVo& reply);

    Inject<MT_ITournamentModel> tournamentModel{this};
};

} // namespace ostrel::megatournament

#pragma once

#include "games/common/board/Board.h"
#include "games/common/board/input/DiceChooser.h"

#include <QMap>

namespace ostrel::games {

/// The objects of the board that is on the screen, by their ids, and where its pawns stand. A game's board model is
/// one. Every look-up gives null for an id that it does not know. Paths and layouts are in `BoardRules`.
class BoardRegistry {
public:
    virtual ~BoardRegistry() = default;

    /// True from `Register` until `Clear`.
    bool IsInitialised = false;
    Ref<QQuickItem> BoardImage;
    Ref<DiceChooser> DiceValueContainer;

    void Register(Board* sceneBoard, const QList<Ref<PlayerSeat>>& sceneSeats);
    virtual void Clear();

    Board* GetBoard() const { return board; }
    BoardCell* FindCell(const QString& cellId) const { return cells.value(cellId); }
    Pawn* FindPawn(const QString& pawnId) const { return pawns.value(pawnId); }
    BoardPlayer* FindPlayer(const QString& playerId) const { return players.value(playerId); }
    PlayerSeat* FindSeat(const QString& seatId) const { return seats.value(seatId); }
    /// The owner of a pawn.
    BoardPlayer* GetPlayer(const QString& pawnId) const { return FindPlayer(BoardRules::OwnerOf(pawnId)); }
    /// All four, seated or not.
    QList<Ref<BoardPlayer>> Players() const { return players.values(); }

    void CloseDiceChooser() const;

    /// Gives every pawn on the cell its size and place. The final home is left to `SnapPawnFinalHomePostions`.
    void LayOutCell(const BoardCell& cell) const;
    /// `LayOutCell` for a cell whose list has changed; an unknown id is logged and nothing moves.
    void RefreshCell(const QString& cellId) const;
    /// Spreads the pawn's owner's pawns over their triangle, with this one among them once.
    void SnapPawnFinalHomePostions(const Pawn& pawn) const;
    /// Puts a pawn on a cell at once, also in "Home", and ends whatever move it was making.
    /// False, and nothing changes, when the pawn or the cell is unknown.
    bool PlacePawn(const QString& pawnId, const QString& cellId) const;
    /// Takes the pawn out of its cell's list.
    void LiftPawn(const Pawn& pawn) const;

private:
    void Spread(const QStringList& pawnIds, const BoardRules::SingleCellPawns& layout, QPointF centre) const;

    Ref<Board> board;
    QHash<QString, Ref<BoardCell>> cells;
    QHash<QString, Ref<Pawn>> pawns;
    QMap<QString, Ref<BoardPlayer>> players;
    QMap<QString, Ref<PlayerSeat>> seats;
};

} // namespace ostrel::games

#pragma once

#include "games/callbreak/seats/TKO_PlayerSeatView.h"

#include <QMap>

namespace ostrel::callbreak {

/// Which seat of the screen shows which player, and where that player's card of the trick lies.
class TKO_ITableModel {
public:
    virtual ~TKO_ITableModel() = default;

    QMap<QString, Ref<TKO_PlayerSeatView>> Seats;
    QMap<QString, Ref<TKO_TrickCardCell>> TrickCells;

    /// Also reserves the seat for the player and maps its trick slot.
    virtual void MapPlayerSeat(const TKO_TablePlayerVo& player, TKO_PlayerSeatView* seat) = 0;
    virtual void MapTrickCell(const QString& playerId, TKO_TrickCardCell* cell) = 0;
    virtual void Reset() = 0;
    /// The seat of a player, or null for one who has none.
    TKO_PlayerSeatView* Seat(const QString& playerId) const { return Seats.value(playerId); }
};

class TKO_TableModel : public TKO_ITableModel {
public:
    void MapPlayerSeat(const TKO_TablePlayerVo& player, TKO_PlayerSeatView* seat) override;
    void MapTrickCell(const QString& playerId, TKO_TrickCardCell* cell) override { TrickCells[playerId] = cell; }
    void Reset() override;
};

} // namespace ostrel::callbreak

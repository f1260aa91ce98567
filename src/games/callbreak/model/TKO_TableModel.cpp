/*
 * Links each player id to a seat and a trick cell, and drops those links at a reset.
 */
#include "games/callbreak/model/TKO_TableModel.h"

#include "games/callbreak/seats/TKO_PlayerSeatView.h"

namespace ostrel::callbreak {

void TKO_TableModel::MapPlayerSeat(const TKO_TablePlayerVo& player, TKO_PlayerSeatView* seat)
{
    // Mapping the same player again replaces the former seat.
    Seats[player.playerId] = seat;
    seat->ReserveSeat(player.playerId, player.playerInfo);
    MapTrickCell(player.playerId, seat->TrickCardCell());
}

void TKO_TableModel::Reset()
{
    Seats.clear();
    TrickCells.clear();
}

} // namespace ostrel::callbreak

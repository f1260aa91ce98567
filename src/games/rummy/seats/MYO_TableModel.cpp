/*
 * Keeps the map from player ids to seats and finds the player's own seat in it.
 */
#include "games/rummy/seats/MYO_TableModel.h"

#include "games/rummy/input/MYO_GamePlayInputView.h"
#include "games/rummy/seats/MYO_PlayerSeatView.h"

namespace ostrel::rummy {

void MYO_ITableModel::MapPlayerSeat(const MYO_PlayerVo& player, MYO_PlayerSeatView* seat, bool isMyPlayerId)
{
    // Inserting under an id that is already mapped replaces its seat, so mapping again needs no
    // removal first.
    Seats.insert(player.playerId, seat);
    if (isMyPlayerId)
        myPlayerId = player.playerId;
    seat->ReserveSeat(player.playerId, player.playerInfo, player.status);
}

bool MYO_ITableModel::CanNewGroupCreate() const
{
    const MYO_PlayerSeatView* seat = GetMyPlayerSeat();
    // The count must be below six: a hand of five groups may get a sixth, one of six none.
    return seat && seat->GroupCells.size() < MostGroups;
}

MYO_PlayerSeatView* MYO_ITableModel::GetMyPlayerSeat() const
{
    return myPlayerId.isEmpty() ? nullptr : Seats.value(myPlayerId).Get();
}

void MYO_ITableModel::AssignGamePlayInput(MYO_GamePlayInputView* view)
{
    GamePlayInput = view;
}

void MYO_ITableModel::ResetSeats()
{
    Seats.clear();
}

void MYO_ITableModel::Reset()
{
    Seats.clear();
    GamePlayInput = nullptr;
}

} // namespace ostrel::rummy

/*
 * Finds a player's seat on the board, giving null when the player is unknown or has no
 * KDO_PlayerSeat.
 */
#include "games/ludo/match/model/KDO_IBoardModel.h"

#include "games/ludo/board/KDO_PlayerSeat.h"

namespace ostrel::ludo {

KDO_PlayerSeat* KDO_IBoardModel::GetSeat(const QString& playerId) const
{
    const KDO_Player* player = FindPlayer(playerId);
    return player ? qobject_cast<KDO_PlayerSeat*>(player->Seat.Get()) : nullptr;
}

} // namespace ostrel::ludo

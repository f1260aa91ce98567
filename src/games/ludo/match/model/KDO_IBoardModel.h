#pragma once

#include "games/common/board/BoardRegistry.h"
#include "games/ludo/match/protocol/KDO_TableRecords.h"

namespace ostrel::ludo {

using KDO_Cell = games::BoardCell;
/// The ring's cells, and those of the home columns, are cells with nothing added.
using KDO_PathCell = KDO_Cell;
using KDO_HomeCell = KDO_Cell;
using KDO_BaseCell = games::BaseCell;
using KDO_FinalHomeCell = games::FinalHomeCell;
using KDO_Pawn = games::Pawn;
using KDO_Player = games::BoardPlayer;

/// Both count Blue, Red, Yellow, Green.
inline games::PawnColor ToPawnColor(KDO_PlayerColors color)
{
    return static_cast<games::PawnColor>(color);
}

/// The match's board. It outlives the scene, and is empty between matches.
class KDO_IBoardModel : public games::BoardRegistry {
public:
    /// The start cell of each seated player; none until the table is set up.
    std::optional<KDO_PlayerStartCellResVo> playerStartCellResVo;

    void Clear() override
    {
        BoardRegistry::Clear();
        playerStartCellResVo.reset();
    }
};

class KDO_BoardModel : public KDO_IBoardModel { };

} // namespace ostrel::ludo

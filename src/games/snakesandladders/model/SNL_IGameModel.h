#pragma once

#include "games/common/results/PlayedTables.h"
#include "games/snakesandladders/board/SNL_BoardRules.h"
#include "games/snakesandladders/protocol/SNL_Records.h"

namespace ostrel::snakesandladders {

/// The pawn colours, in the order of the pawn choice.
enum class SNL_PlayerColor { Blue, Red, Yellow, Green };

/// What the lobby, the table and the result share, for the whole run of the application.
class SNL_IGameModel {
public:
    virtual ~SNL_IGameModel() = default;

    /// None until the lobby has read it.
    std::optional<SNL_ConfigResponseVo> Config;
    /// The table type of the last join or reconnection.
    SNL_TableTypeVo SelectedTable;
    /// The running game's start.
    SNL_StartGameResVo CurrentTable;
    /// A reconnection that the next table screen replays.
    std::optional<MVK_SocketVo> ReconnectedTable;
    /// The tables that the player sat at in this run: a result of another, learnt after a restart, waits for a press.
    games::PlayedTables TablesPlayed;
    /// The result popup is open: a lost game that comes back over it leaves it, with its play-again.
    bool IsResultShown = false;

    /// The tile layouts, at index groups − 1.
    const QList<PawnPosAndSize>& PawnPosAndSizes() const { return pawnPosAndSizes; }
    /// Fills the layouts; they are the same every time.
    void SetPawnPosAndSizeOnSingleTile();

private:
    QList<PawnPosAndSize> pawnPosAndSizes;
};

class SNL_GameModel : public SNL_IGameModel { };

} // namespace ostrel::snakesandladders

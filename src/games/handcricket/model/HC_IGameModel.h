#pragma once

#include "games/common/results/PlayedTables.h"
#include "games/handcricket/protocol/HC_Records.h"

namespace ostrel::handcricket {

/// What the lobby, the table and the result share, for the whole run of the application.
class HC_IGameModel {
public:
    virtual ~HC_IGameModel() = default;

    /// Empty until the lobby has fetched it.
    std::optional<HC_ConfigResponseVo> Config;
    /// The table type of the last join or reconnection.
    HC_TableTypeVo SelectedTable;
    /// The innings under way.
    HC_InningStartResVo CurrentTable;
    /// A reconnection that the next table screen replays.
    std::optional<MVK_SocketVo> ReconnectedTable;
    /// "PL1" or "PL2", also after the waiting table renumbered the player.
    QString MyPlayerId;
    /// The tables played live in this run: the result of another, learnt after a restart, waits for a press.
    games::PlayedTables TablesPlayed;
};

class HC_GameModel : public HC_IGameModel { };

} // namespace ostrel::handcricket

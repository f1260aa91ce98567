#pragma once

#include "games/ludo/match/config/KDO_ConfigResponseVo.h"

namespace ostrel::ludo {

/// Ludo's configuration, and the lobby's filter.
class KDO_IGameModel {
public:
    virtual ~KDO_IGameModel() = default;

    /// None until the lobby has fetched it.
    std::optional<KDO_ConfigResponseVo> Config;
    KDO_TableType TableType = KDO_TableType::All;
    /// The last count of players online that the lobby heard, without the configuration's offset. The server only
    /// tells it now and then, so a lobby that opens again shows this one until the next.
    std::optional<int> OnlineUsersCount;
};

class KDO_GameModel : public KDO_IGameModel { };

} // namespace ostrel::ludo

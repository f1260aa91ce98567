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
};

class KDO_GameModel : public KDO_IGameModel { };

} // namespace ostrel::ludo

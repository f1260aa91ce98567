#pragma once

#include "games/tresko/match/protocol/TRO_JoinRecords.h"

namespace ostrel::tresko {

/// What Tresko's screens share; it lives as long as the application.
class TRO_IGameModel {
public:
    virtual ~TRO_IGameModel() = default;

    /// None until the lobby has fetched it.
    std::optional<TRO_ConfigResponseVo> Config;
    TRO_TableType TableType = TRO_TableType::PvP;
    TRO_TableTypeVo SelectedTable;
    /// A table that a reconnection handed over, until the table screen takes it.
    std::optional<MVK_SocketVo> ReconnectedTable;
    TRO_BuyInRequestVo BuyInRequestVo;
    /// The first buy-in has been answered, or the search is under way.
    bool IsBuyInResponseSent = false;
};

class TRO_GameModel : public TRO_IGameModel { };

} // namespace ostrel::tresko

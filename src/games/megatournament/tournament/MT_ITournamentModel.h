#pragma once

#include "games/megatournament/tournament/MT_TournamentRecords.h"

namespace ostrel::megatournament {

/// The listing's tournaments, and the one that the player has opened.
class MT_ITournamentModel {
public:
    virtual ~MT_ITournamentModel() = default;

    MT_TournamentLobbyResponseVo TournamentLobbyResponseVo;
    /// None until one is opened; it then stays until another replaces it.
    std::optional<MT_TournamentItem> selectedTournament;
};

class MT_TournamentModel : public MT_ITournamentModel { };

/// The module's configuration.
class MT_IGameModel {
public:
    virtual ~MT_IGameModel() = default;

    /// None until the lobby has fetched it.
    std::optional<MT_ConfigResponseVo> Config;
};

class MT_GameModel : public MT_IGameModel { };

} // namespace ostrel::megatournament

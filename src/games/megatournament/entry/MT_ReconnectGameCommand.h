#pragma once

#include "games/megatournament/game/MT_GameActor.h"

namespace ostrel::megatournament {

class MT_ITournamentModel;

/// Takes the player to wherever the server says that their entry is: its game, its result or the lobby. A game that
/// the server no longer knows is asked for once more, with "forceReconnect".
class MT_ReconnectGameCommand : public MT_GameCommand {
public:
    void Execute() override;

private:
    void Reset();
    void OnPlaying();
    void OnNotPlaying();
    void StartReconnection();
    void Resume();
    void ShowResult();
    void CloseToLobby();

    std::optional<MT_TournamentGameReconnectResVo> gameReconnectResVo;
};

} // namespace ostrel::megatournament

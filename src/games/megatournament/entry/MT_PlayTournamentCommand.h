#pragma once

#include "games/common/connection/GameConnection.h"
#include "games/common/lobby/JoinCommand.h"
#include "games/megatournament/game/model/MT_GameplayModel.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"

namespace ostrel::megatournament {

/// Buys an entry of the selected tournament, and opens its game once the server has made the table.
/// `TournamentDataReceived` tells whoever asked whether the game is starting; an answer that takes longer than
/// `AnswerSeconds` counts as a refusal, so that Play is never left locked.
class MT_PlayTournamentCommand : public MT_TournamentActor<games::JoinCommand> {
public:
    static constexpr double AnswerSeconds = 15;

    void Execute() override;
    void Release() override;

private:
    void OnTournamentStarted(const MVK_SocketVo& event);
    void OnExceptionRaised(const MVK_SocketVo& event);
    void Refuse();
    Routine LimitTime();

    Inject<MT_IGameplayModel> gameplayModel{this};
    games::GameConnection connection{this, MT_GameId};
    MT_TournamentItem selectedTournament;
};

} // namespace ostrel::megatournament

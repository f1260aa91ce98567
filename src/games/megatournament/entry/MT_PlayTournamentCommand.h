#pragma once

#include "games/common/connection/GameConnection.h"
#include "games/common/lobby/JoinCommand.h"
#include "games/megatournament/entry/MT_EntryModel.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"

namespace ostrel::megatournament {

/// Buys an entry of the selected tournament, and opens its game once the server has made the table.
/// `TournamentDataReceived` tells whoever asked whether the game is starting.
class MT_PlayTournamentCommand : public MT_TournamentActor<games::JoinCommand> {
public:
    void Execute() override;
    void Release() override;

private:
    void OnTournamentStarted(const MVK_SocketVo& event);
    void OnExceptionRaised(const MVK_SocketVo& event);
    void Refuse();

    Inject<MT_IEntryModel> entryModel{this};
    games::GameConnection connection{this, MT_GameId};
    MT_TournamentItem selectedTournament;
};

} // namespace ostrel::megatournament

#pragma once

#include "games/ludo/tournament/rounds/KDO_TournamentRoundCommand.h"

namespace ostrel::ludo {

/// Acts on "reconnectTournament". It lets its sequence go on only for a round that has started.
class KDO_TournamentReconnectCommand : public KDO_TournamentRoundCommand {
public:
    void Execute() override;

private:
    bool IsTournamentDataAvailable();
    bool IsComplete() const;
    void RecoverLostTable();
    void Reset();
    void CheckforIsPlaying();
    void LeaveForTheTournament();
    void ForceReconnectGame();
    void CheckIfTableChanged();
    void ReconnectGameModel();
    void ResumeWaiting();
    void ResumeCompleted();

    KDO_TournamentGameReconnectResVo gameReconnectResVo;
};

/// Lets the sequence go on to synchronise a match that is open; otherwise opens the match, which does that by itself.
class KDO_CheckIfTournamentPlayingCommand : public KDO_TournamentActor<MVK_Command> {
public:
    void Execute() override;
};

/// Asks the server to put the player back into a tournament. The answer is "reconnectTournament".
class KDO_TournamentForceReconnectCommand : public KDO_TournamentActor<MVK_TimeoutCommand> {
public:
    void Execute() override;
    void OnTimeout() override;

private:
    void OnReconnectTournament(const MVK_SocketVo& event);
};

} // namespace ostrel::ludo

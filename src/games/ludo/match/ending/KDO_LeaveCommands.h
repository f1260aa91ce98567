#pragma once

#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel::ludo {

/// Takes a player who has left off the board; when that is our own, it ends the match.
class KDO_LeaveTableResCommand : public KDO_MatchCommand {
public:
    void Execute() override;

private:
    void LeaveMatch();
    Routine RemovePlayer(QString playerId, bool showAnimation);
};

/// Asks who left while this client was not listening. A drop of the connection ends the wait.
class KDO_PlayerLeftQueryCommand : public KDO_MatchCommand {
public:
    void Execute() override;

private:
    void OnPlayerLeftList(const MVK_SocketVo& event);
    void StopWaiting();
};

} // namespace ostrel::ludo

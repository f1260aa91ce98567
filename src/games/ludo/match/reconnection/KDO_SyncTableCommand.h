#pragma once

#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel::games {
class BoardPlayer;
}

namespace ostrel::ludo {

/// Brings the board to the state that a reconnection has stored in the gameplay model. It does so inside the dispatch,
/// so that every event which arrives later finds the board restored. For a new match it does nothing.
class KDO_SyncTableCommand : public KDO_MatchCommand {
public:
    void Execute() override;

private:
    void RestoreMatch();
    void RestoreTournamentRound();
    void Restore(const KDO_GameTableDataVo& state, const QList<KDO_BoardPlayerVo>& players);
    void SetScores(const QList<KDO_PawnPositionVo>& positions);
    void SetUpTurn(const KDO_GameTableDataVo& state);
    void ShowTurn(games::BoardPlayer& current, const KDO_GameTableDataVo& state);
};

} // namespace ostrel::ludo

#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/tournament/KDO_TournamentActor.h"

namespace ostrel::ludo {

/// The base of the mediators of the tournaments' screens and popups.
class KDO_TournamentMediator : public KDO_TournamentActor<MVK_EventMediator> {
protected:
    /// The tournament that is being played. Without one there is nothing to show, and the lobby opens.
    std::optional<KDO_TournamentDataVo> PlayedTournament();
    /// The tournament that was opened last. Without one the popup closes.
    std::optional<TournamentItem> SelectedTournament();
    /// For a screen that waits for a round, which will not come once the tournament has been called off.
    void LeaveWhenTerminated(const QString& tournamentId);

    void OpenPrizeTable(const QString& tournamentName, const QList<WinningPrize>& prizes);
    void OpenLeaderboard(const QString& tournamentId, int rounds);
};

} // namespace ostrel::ludo

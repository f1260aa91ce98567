#pragma once

#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel::ludo {

/// Closes the match and opens the screen that its result, a game's or a tournament round's, calls for.
class KDO_GameCompletedCommand : public KDO_MatchCommand {
public:
    void Execute() override;

private:
    bool IsTournament() const;
    void OnTournamentStatus(const KDO_RoundFinishedVo& round, bool isCompleted);
    void ShowRoundResult(const KDO_RoundFinishedVo& round);
    void ShowGameResult(const KDO_GameCompletedResVo& result);
    /// Leaves the match. Without winners it says so, and is false.
    bool CloseMatch(const QStringList& winners);
    void ReportPlayedGame();
};

/// Tells the player that the match will not take place.
class KDO_GameDiscardedCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

} // namespace ostrel::ludo

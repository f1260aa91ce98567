#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/tournament/rounds/KDO_TournamentRoundCommand.h"

namespace ostrel::ludo {

/// "roundWillStart": takes the player to the round's waiting screen, and asks first unless they wait for just that.
class KDO_TournamentRoundWillStartCommand : public KDO_TournamentRoundCommand {
public:
    void Execute() override;
    void Release() override;

private:
    bool IsAwaited() const;
    void AskToRedirect();
    /// Waits for the answer for so many seconds more, and moves the player at once if the match that the question
    /// interrupted ends on the qualified screen meanwhile.
    void AwaitAnswer(double seconds);
    void OnTimeEnd();
    void ShowTournamentRoundWaitingScreen();
    void OpenTournamentPanel();
    void ChangeTable();

    KDO_TournamentRoundWillStartVo tournamentTableVo;
    Weak<MVK_PanelView> onTimeEnd;
    RoutineHandle countdown;
};

/// "tournamentWillStart": says how long is left.
class KDO_TournamentWillStartResCommand : public MVK_Command {
public:
    void Execute() override;
};

/// "tournamentForceTerminated": says why.
class KDO_TournamentTerminatedCommand : public MVK_Command {
public:
    void Execute() override;
};

/// "ignoreTournament": lets a player in a match leave it for a tournament's game, or turn that game down.
class KDO_IgnoreTournamentCommand : public KDO_TournamentActor<MVK_Command> {
public:
    void Execute() override;

private:
    void PlayNewGame();
    void IgnoreNewGame(const QString& tournamentId);
};

} // namespace ostrel::ludo

#pragma once

#include "core/commands/MVK_Command.h"
#include "games/ludo/tournament/KDO_TournamentActor.h"

namespace ostrel::ludo {

/// The base of the commands that move the player into a round, out of whatever they were doing.
class KDO_TournamentRoundCommand : public KDO_TournamentActor<MVK_Command> {
protected:
    static bool IsGameSceneLoaded();
    /// Closes the match and goes on once its scene is gone; at once when there is none.
    void CloseGameThen(std::function<void()> proceed);
    void ClearPopups();
    /// A yes-or-no question under the tournaments' heading.
    static MVK_ConfirmationPopupVo Question(const QString& message);
};

} // namespace ostrel::ludo

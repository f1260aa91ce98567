#pragma once

#include "core/commands/MVK_BackendCommand.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/protocol/KDO_Connection.h"
#include "games/ludo/tournament/KDO_TournamentActor.h"

namespace ostrel::ludo {

/// Finds out, after a round, whether the tournament is over, and then opens its last screen. The signal's values are
/// the round and a callback, which hears the answer once.
template <class Base>
class KDO_TournamentCompletionCommand : public KDO_TournamentActor<Base> {
public:
    void Execute() override;

protected:
    /// `layers` are cleared when the tournament is over.
    void Conclude(const KDO_TournamentFinishedVo& outcome, const QList<int>& layers);
    void Report(bool isOver);
    QString TournamentId() const;
    /// Where the player finds the tournament and its details, which ask the server where the player stands.
    void ShowInLobby();
    /// Whether the player waits on the qualified screen after the tournament's final.
    bool IsWaitingAfterTheFinal() const;

    int roundNumber = 0;
    std::function<void(bool)> isCompleted;
    Inject<KDO_IGameModel> gameModel{this};
};

/// Waits a moment for "tournamentFinished", and then leaves the question to `KDO_GetStatusViaAPI`.
class KDO_CheckTournamentCompleteStatusCommand : public KDO_TournamentCompletionCommand<MVK_TimeoutCommand> {
public:
    void Execute() override;
    void Release() override;
    void OnTimeout() override;

private:
    void OnTournamentFinished(const MVK_SocketVo& event);

    KDO_Connection connection{this};
};

class KDO_GetStatusViaAPI : public KDO_TournamentCompletionCommand<MVK_RetryOrCancelCommand> {
public:
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
    /// Without the verdict no round can be counted on: the lobby opens on its tournaments, with this one's details
    /// over it when the client holds its entry, and the verdict is asked for again when the round is settled.
    void OnCancel() override;
};

/// Asks again for a verdict that the player gave up asking for, or that the winner of the final waits for, once the
/// round's time is up and the server has settled it, unless "tournamentFinished" brings it first. It gives up when the
/// player has moved on: another tournament, or a game that the verdict's screen would close.
class KDO_AwaitTournamentVerdictCommand : public KDO_TournamentCompletionCommand<MVK_TimeoutCommand> {
public:
    void Execute() override;
    void Release() override;
    void OnTimeout() override;

private:
    void OnTournamentFinished(const MVK_SocketVo& event);
    bool IsStillAwaited() const;

    QString awaitedId;
    /// The wait lasts until the round is settled, which a retry of the connection may come before.
    KDO_Connection connection{this};
};

} // namespace ostrel::ludo

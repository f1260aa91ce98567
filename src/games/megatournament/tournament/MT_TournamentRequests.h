#pragma once

#include "core/commands/MVK_BackendCommand.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::megatournament {

/// The path of one tournament's resource. None for an id that cannot stand as one segment of a path.
std::optional<QString> TournamentPath(const QString& pattern, const QString& tournamentId);

/// A REST request about tournaments. Its retry dialog sends it again; once it is given up, `TournamentRequestFailed`
/// tells whoever waits for it.
class MT_TournamentRequestCommand : public MT_TournamentActor<MVK_RetryOrCancelCommand> {
public:
    void Fail() override;

protected:
    /// `endpoint` is an entry of MT_RequestEndpoints.
    explicit MT_TournamentRequestCommand(const QString& endpoint);
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
    /// The signal's value: an id, or the list's query.
    QString Subject() const;

    const QString endpoint;
};

/// A page of the list. Asking for another drops this one before its answer touches the list.
class MT_TournamentLobbyCommand : public MT_TournamentRequestCommand {
public:
    MT_TournamentLobbyCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// The tournament of a link: its details while it runs, and else an alert.
class MT_TournamentDeeplinkResolverCommand : public MT_TournamentRequestCommand {
public:
    MT_TournamentDeeplinkResolverCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

private:
    void OpenClosedAlert();
};

/// The next page of a leaderboard.
class MT_TournamentLeaderboardRequestCommand : public MT_TournamentRequestCommand {
public:
    static constexpr unsigned pageCount = 50;

    MT_TournamentLeaderboardRequestCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;

private:
    qsizetype HeldRows() const { return leaderboardModel->GetLeaderboard(0).size(); }

    Inject<PreferenceFile> preferences{this};
    qsizetype skip = 0;
};

} // namespace ostrel::megatournament

#pragma once

#include "core/commands/MVK_BackendCommand.h"
#include "games/ludo/tournament/KDO_TournamentActor.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::ludo {

/// A REST request about tournaments. Its retry dialog sends it again; once it is given up, `TournamentRequestFailed`
/// tells whoever waits for it.
class KDO_TournamentRequestCommand : public KDO_TournamentActor<MVK_RetryOrCancelCommand> {
public:
    void Fail() override;

protected:
    /// The second button of the retry dialog.
    enum class WayOut { Cancel, HelpDesk };

    /// `endpoint` is an entry of KDO_RequestEndpoints.
    KDO_TournamentRequestCommand(const QString& endpoint, WayOut wayOut);
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
    /// The signal's first value: an id, or the list's query.
    QString Subject() const;
    /// The signal's second value.
    int RoundNumber() const;

    const QString endpoint;

private:
    const WayOut wayOut;
};

/// A page of the list. Asking for another drops this one.
class KDO_TournamentLobbyCommand : public KDO_TournamentRequestCommand {
public:
    KDO_TournamentLobbyCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// Joins a tournament.
class KDO_TournamentDetailsCommand : public KDO_TournamentRequestCommand {
public:
    KDO_TournamentDetailsCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
};

/// Whether the player has joined, and may play. Asking again drops this one.
class KDO_UserTournamentStatusCommand : public KDO_TournamentRequestCommand {
public:
    KDO_UserTournamentStatusCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// The rounds that the player has finished. Asking again drops this one.
class KDO_TournamentResultCommand : public KDO_TournamentRequestCommand {
public:
    KDO_TournamentResultCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;

private:
    Inject<KDO_ITournamentResultModel> resultModel{this};
};

/// The next page of a round's leaderboard.
class KDO_TournamentLeaderboardRequestCommand : public KDO_TournamentRequestCommand {
public:
    static constexpr int PageSize = 50;

    KDO_TournamentLeaderboardRequestCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;

private:
    qsizetype HeldRows() const { return leaderboardModel->GetLeaderboard(RoundNumber()).size(); }

    Inject<PreferenceFile> preferences{this};
    qsizetype skip = 0;
};

class KDO_TournamentMyRankCommand : public KDO_TournamentRequestCommand {
public:
    KDO_TournamentMyRankCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// The round after the given one.
class KDO_TournamentGetRoundDeatilsCommand : public KDO_TournamentRequestCommand {
public:
    KDO_TournamentGetRoundDeatilsCommand();
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
};

} // namespace ostrel::ludo

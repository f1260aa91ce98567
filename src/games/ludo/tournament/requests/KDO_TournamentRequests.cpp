/*
 * Each command here turns a signal's values into one REST call and hands the answer on, either
 * through a model and a signal or as the raw response in a signal. The shared base reads the id
 * and round from the signal data, reports a request that was given up, and fixes the retry
 * dialog's second button. Where an answer goes into a model, the model is written before listeners
 * are told, since they read from it. Paged answers replace the held rows when they start at 0 and
 * are appended otherwise.
 */
#include "games/ludo/tournament/requests/KDO_TournamentRequests.h"

#include "core/signals/MVK_SignalDataParser.h"
#include "platform/net/Address.h"

namespace ostrel::ludo {
namespace {
using namespace KDO_BackendConstants::KDO_RequestEndpoints;
const QString LastTournamentKey = "lasttournamentID";
} // namespace

KDO_TournamentRequestCommand::KDO_TournamentRequestCommand(const QString& endpoint, WayOut wayOut)
    : endpoint(endpoint)
    , wayOut(wayOut)
{
}

void KDO_TournamentRequestCommand::Fail()
{
    // A command that is no longer retained stays silent, so nobody who waits for a newer request
    // to the same endpoint is told that it failed.
    if (IsRetained())
        gameSignals->TournamentRequestFailed.Dispatch(endpoint);
    MVK_BackendCommand::Fail();
}

void KDO_TournamentRequestCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool)
{
    // The incoming flag is ignored: the choice made in the constructor decides the second button,
    // so the false that subclasses pass up has no effect.
    MVK_BackendCommand::OnFailure(response, shouldRetry, wayOut == WayOut::HelpDesk);
}

QString KDO_TournamentRequestCommand::Subject() const
{
    return MVK_SignalDataParser::Parse<QString>(data, 0);
}

int KDO_TournamentRequestCommand::RoundNumber() const
{
    return MVK_SignalDataParser::Parse<int>(data, 1);
}

KDO_TournamentLobbyCommand::KDO_TournamentLobbyCommand()
    : KDO_TournamentRequestCommand(TOURNAMENT_LOBBY, WayOut::Cancel)
{
}

void KDO_TournamentLobbyCommand::Execute()
{
    MVK_BackendCommand::Execute();
    // A newer request releases this one. Otherwise the answers of two sections could be merged
    // into the same list.
    Listen(gameSignals->GetTournament, &KDO_TournamentLobbyCommand::Release);
    // The subject is a whole query here and goes in as it stands, whereas the other commands fill
    // in ids through `FormatAddress`.
    const QString path = Format(endpoint, Subject());
    SendGet(path);
    MVK_Debug::LogFormat("<TournamentLobbyCommand> {0}", path);
}

void KDO_TournamentLobbyCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    auto page = response.GetData<KDO_TournamentLobbyResponseVo>();
    if (!page)
        return OnUnreadableAnswer();
    KDO_TournamentLobbyResponseVo& held = tournamentModel->TournamentLobbyResponseVo;
    // The held rows must be read before `held` is overwritten below. With 20 rows held, a page
    // with skip 20 and 20 rows gives 40; a page with skip 0 replaces them all.
    if (page->meta.skip > 0)
        page->items = held.items + page->items;
    held = *page;
    // Passes the query along, so a listener can tell which request the new rows belong to.
    gameSignals->SetTournament.Dispatch(Subject());
    MVK_BackendCommand::OnSuccess(response);
}

KDO_TournamentDetailsCommand::KDO_TournamentDetailsCommand()
    : KDO_TournamentRequestCommand(JOINTOURNAMENT_DETAILS, WayOut::Cancel)
{
}

void KDO_TournamentDetailsCommand::Execute()
{
    MVK_BackendCommand::Execute();
    Log("SendTournamentDetailsRequest", "TournamentDetailsCommand");
    // The one POST among these commands; the others only read.
    Send(MVK_RequestMethod::POST, FormatAddress(endpoint, Subject()));
}

void KDO_TournamentDetailsCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // The same signal is sent on failure, so its listeners have to tell from the response whether
    // the join worked.
    gameSignals->GetJoinedTournament.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

void KDO_TournamentDetailsCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool)
{
    // A refusal to let the player join would only be repeated, so it is passed up without a retry.
    // Any other failure asks for one, whatever the caller's own flag says.
    KDO_TournamentRequestCommand::OnFailure(response, !RefusalOf(response).IsUnableToJoinTournament(), false);
    gameSignals->GetJoinedTournament.Dispatch(response);
}

KDO_UserTournamentStatusCommand::KDO_UserTournamentStatusCommand()
    : KDO_TournamentRequestCommand(TOURNAMENT_USER_STATUS, WayOut::Cancel)
{
}

void KDO_UserTournamentStatusCommand::Execute()
{
    MVK_BackendCommand::Execute();
    Listen(gameSignals->GetUserTournamentStatus, &KDO_UserTournamentStatusCommand::Release);
    SendGet(FormatAddress(endpoint, Subject()));
}

void KDO_UserTournamentStatusCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Parsed only to check that it can be read; the listeners get the raw response and parse it
    // themselves.
    if (!response.GetData<KDO_UserRegistrationStatusVo>())
        return OnUnreadableAnswer();
    gameSignals->RefreshUserTournamentStatus.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

KDO_TournamentResultCommand::KDO_TournamentResultCommand()
    : KDO_TournamentRequestCommand(GET_TOURNAMENT_RESULT, WayOut::HelpDesk)
{
}

void KDO_TournamentResultCommand::Execute()
{
    MVK_BackendCommand::Execute();
    Listen(gameSignals->GetFinishedTournamentResult, &KDO_TournamentResultCommand::Release);
    SendGet(FormatAddress(endpoint, Subject()));
}

void KDO_TournamentResultCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto result = response.GetData<KDO_TournamentResultResponseVo>();
    if (!result)
        return OnUnreadableAnswer();
    // Stored first because the signal carries no data.
    resultModel->TournamentResultResponseVo = *result;
    gameSignals->SetFinishedTournamentResult.Dispatch();
    MVK_BackendCommand::OnSuccess(response);
}

KDO_TournamentLeaderboardRequestCommand::KDO_TournamentLeaderboardRequestCommand()
    : KDO_TournamentRequestCommand(TOURNAMENT_LEADERBOARD, WayOut::Cancel)
{
}

void KDO_TournamentLeaderboardRequestCommand::Execute()
{
    MVK_BackendCommand::Execute();
    // Rows left from another tournament must go before `HeldRows` is asked, or their number would
    // become the skip and the first rows would never be fetched.
    if (preferences->GetString(LastTournamentKey) != Subject()) {
        leaderboardModel->ResetLeaderbaordRound();
        preferences->SetString(LastTournamentKey, Subject());
    }
    // The rows already held are the offset of the next page: none gives skip 0, two full pages
    // give skip 100. It is remembered so that `OnSuccess` can tell whether the round still holds
    // as many rows; if not, the page would leave a gap or repeat rows and is dropped.
    skip = HeldRows();
    // The query's placeholders start at 2 because arguments 0 and 1 are the tournament and the
    // round.
    const QString path = FormatAddress(endpoint + "?skip={2}&count={3}", Subject(), RoundNumber(), skip, PageSize);
    SendGet(path);
    MVK_Debug::LogFormat("<TournamentLeaderboardRequestCommand> {0}", path);
}

void KDO_TournamentLeaderboardRequestCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto page = response.GetData<KDO_TournamentLeaderboardResponseVo>();
    if (!page)
        return OnUnreadableAnswer();
    // The leaderboard may have been opened anew meanwhile, even for another tournament.
    if (leaderboardModel->tournamentId() == Subject() && HeldRows() == skip)
        leaderboardModel->AddToLeaderboard(RoundNumber(), *page);
    MVK_Debug::Log("res" + response.data);
    MVK_BackendCommand::OnSuccess(response);
}

KDO_TournamentMyRankCommand::KDO_TournamentMyRankCommand()
    : KDO_TournamentRequestCommand(GET_TOURNAMENT_MYRANK, WayOut::HelpDesk)
{
}

void KDO_TournamentMyRankCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const QString path = FormatAddress(endpoint, Subject());
    SendGet(path);
    MVK_Debug::LogFormat("<TournamentMyRankCommand> {0}", path);
}

void KDO_TournamentMyRankCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Handed on unparsed, so the listener has to cope with an answer that it cannot read.
    gameSignals->OnSetMyRank.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

KDO_TournamentGetRoundDeatilsCommand::KDO_TournamentGetRoundDeatilsCommand()
    : KDO_TournamentRequestCommand(GET_TOURNAMENT_ROUND, WayOut::Cancel)
{
}

void KDO_TournamentGetRoundDeatilsCommand::Execute()
{
    MVK_BackendCommand::Execute();
    MVK_Debug::Log("TournamentGetRoundDeatils");
    // Callers pass the current round: 2 asks for round 3. Widening before adding keeps the largest
    // int from overflowing.
    SendGet(FormatAddress(endpoint, Subject(), qint64(RoundNumber()) + 1));
}

void KDO_TournamentGetRoundDeatilsCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto round = response.GetData<KDO_NextRoundVo>();
    if (!round)
        return OnUnreadableAnswer();
    // Set before the signal, because the waiting screen reads the round from the model as soon as
    // it sees a good status.
    gameplayModel->TournamentNextRoundVo = round;
    gameSignals->TournamentNextRoundDatafetched.Dispatch(response.status);
    MVK_BackendCommand::OnSuccess(response);
}

void KDO_TournamentGetRoundDeatilsCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool)
{
    MVK_Debug::LogWarning("Returned: " + response.ToJson(true));
    // Waiting screens hear of a failure through the same signal and must check the status, since
    // the model keeps whatever round it held before.
    gameSignals->TournamentNextRoundDatafetched.Dispatch(response.status);
    KDO_TournamentRequestCommand::OnFailure(response, shouldRetry, false);
}

} // namespace ostrel::ludo

/*
 * Fetches pages of tournaments, single tournaments and leaderboard pages by GET, and puts the
 * answers into the shared models. Each command takes its subject from the signal that started it,
 * builds an address in Execute and sends it. OnSuccess writes to the model first and then
 * announces the change or opens a popup, because signal and popup carry no tournament data
 * themselves. The base's OnSuccess comes last.
 */
#include "games/megatournament/tournament/MT_TournamentRequests.h"

#include "core/requests/MVK_Dialogs.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "games/megatournament/leaderboard/MT_LeaderboardRecords.h"
#include "platform/net/Address.h"

namespace ostrel::megatournament {
namespace {
using namespace MT_BackendConstants::MT_RequestEndpoints;
using namespace MT_PanelConstants;
// The preference under this key holds the id of the tournament whose leaderboard was last
// requested. With another key the stored id is no longer found, and the next request resets the
// leaderboard's round.
const QString LastTournamentKey = "lasttournamentID";
} // namespace

std::optional<QString> TournamentPath(const QString& pattern, const QString& tournamentId)
{
    // Percent-encoding leaves the dots, which would name another resource.
    if (tournamentId.isEmpty() || tournamentId == "." || tournamentId == "..")
        return std::nullopt;
    return FormatAddress(pattern, tournamentId);
}

MT_TournamentRequestCommand::MT_TournamentRequestCommand(const QString& endpoint)
    : endpoint(endpoint)
{
}

void MT_TournamentRequestCommand::Fail()
{
    // Asked before the base's Fail, so it sees the command's state from before the failure is
    // handled. A command that is no longer retained gives no signal, and whoever waits for a newer
    // request to the same endpoint is not misled.
    if (IsRetained())
        gameSignals->TournamentRequestFailed.Dispatch(endpoint);
    MVK_BackendCommand::Fail();
}

void MT_TournamentRequestCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool)
{
    // The caller's wish for a quit button is dropped: whatever comes in, the base gets false.
    MVK_RetryOrCancelCommand::OnFailure(response, shouldRetry, false);
}

QString MT_TournamentRequestCommand::Subject() const
{
    return MVK_SignalDataParser::Parse<QString>(data, 0);
}

MT_TournamentLobbyCommand::MT_TournamentLobbyCommand()
    : MT_TournamentRequestCommand(TOURNAMENT_LOBBY)
{
}

void MT_TournamentLobbyCommand::Execute()
{
    MVK_BackendCommand::Execute();
    // The next GetTournament releases this command, so a slow answer to an older query cannot
    // replace or extend the newer list.
    Listen(gameSignals->GetTournament, &MT_TournamentLobbyCommand::Release);
    // Plain Format, unlike the FormatAddress used for ids: the subject is a query already written
    // out, and percent-encoding would spoil its separators.
    const QString path = Format(endpoint, Subject());
    MVK_Debug::LogFormat("<TournamentLobbyCommand> {0}", path);
    SendGet(path);
}

void MT_TournamentLobbyCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    auto page = response.GetData<MT_TournamentLobbyResponseVo>();
    if (!page)
        return OnUnreadableAnswer();
    MT_TournamentLobbyResponseVo& held = tournamentModel->TournamentLobbyResponseVo;
    // A page with skip 0 replaces the list, a later one is put behind the rows held. With 20 rows
    // held, a page of 10 with skip 20 leaves 30. The meta is the new page's in both cases.
    if (page->meta.skip > 0)
        page->items = held.items + page->items;
    held = *page;
    gameSignals->SetTournament.Dispatch(Subject());
    MVK_BackendCommand::OnSuccess(response);
}

MT_TournamentDeeplinkResolverCommand::MT_TournamentDeeplinkResolverCommand()
    : MT_TournamentRequestCommand(GET_TOURNAMENT_BY_ID)
{
}

void MT_TournamentDeeplinkResolverCommand::Execute()
{
    MVK_BackendCommand::Execute();
    MVK_Debug::Log("Init Deeplinking Tournament Detail for ID ==>" + Subject());
    const std::optional<QString> path = TournamentPath(endpoint, Subject());
    // An unusable id ends in Release and not in Fail: the alert already tells the player, and no
    // TournamentRequestFailed goes out from here.
    if (!path) {
        LogError("Execute", "'{0}' names no tournament", Subject());
        OpenClosedAlert();
        return Release();
    }
    SendGet(*path);
}

void MT_TournamentDeeplinkResolverCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto item = response.GetData<MT_TournamentItem>();
    // Stored before the popup opens, since OpenPopup is given just a name. An ended tournament is
    // stored too, although the player sees the alert; an unreadable answer leaves the earlier
    // selection in place.
    if (item)
        tournamentModel->selectedTournament = *item;
    if (item && !item->HasEnded())
        OpenPopup(MT_PopupNames::TournamentDetailsPopup);
    else
        OpenClosedAlert();
    MVK_BackendCommand::OnSuccess(response);
}

void MT_TournamentDeeplinkResolverCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry,
                                                     bool showQuitOnRetry)
{
    MT_TournamentRequestCommand::OnFailure(response, shouldRetry, showQuitOnRetry);
    MVK_Debug::LogWarning("Returned: failure for deeplink tournament===> " + response.ToJson(true));
}

void MT_TournamentDeeplinkResolverCommand::OpenClosedAlert()
{
    auto dialog = Confirmation("MT_Error_006", "MT_Error_007");
    dialog.YesButtonText = "Common_003";
    dialog.IsCancelable = true;
    OpenPanel(std::move(dialog));
}

MT_TournamentLeaderboardRequestCommand::MT_TournamentLeaderboardRequestCommand()
    : MT_TournamentRequestCommand(TOURNAMENT_LEADERBOARD)
{
}

void MT_TournamentLeaderboardRequestCommand::Execute()
{
    MVK_BackendCommand::Execute();
    // The path serves as a check here, and the address with its paging is built below. Fail, and
    // not a mere Release, lets those who wait for this endpoint hear that no page will come.
    if (!TournamentPath(endpoint, Subject())) {
        LogError("Execute", "'{0}' names no tournament", Subject());
        return Fail();
    }
    // A leaderboard round belongs to one tournament, so asking for a different one resets it.
    // Asking for the same one again keeps it, which is what lets the pages follow each other.
    if (preferences->GetString(LastTournamentKey) != Subject()) {
        leaderboardModel->ResetLeaderbaordRound();
        preferences->SetString(LastTournamentKey, Subject());
    }
    // Remembered to recognise the answer's place. With 50 rows held the request asks for skip=50
    // and count=50; if the list has been emptied when the answer comes, 0 differs from 50 and the
    // page is left out, where adding it would leave a gap at the top.
    skip = HeldRows();
    const QString address = FormatAddress(endpoint + "?skip={1}&count={2}", Subject(), skip, pageCount);
    MVK_Debug::LogFormat("<TournamentLeaderboardRequestCommand> {0}", address);
    SendGet(address);
}

void MT_TournamentLeaderboardRequestCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto page = response.GetData<MT_TournamentLeaderboardResponseVo>();
    if (!page)
        return OnUnreadableAnswer();
    // The leaderboard may have been opened anew meanwhile, even for another tournament.
    if (leaderboardModel->tournamentId() == Subject() && HeldRows() == skip)
        leaderboardModel->AddToLeaderboard(*page);
    MVK_Debug::Log("res" + response.data);
    // A page left out as outdated also ends here as a success: nothing failed, and a retry dialog
    // would be wrong.
    MVK_BackendCommand::OnSuccess(response);
}

} // namespace ostrel::megatournament

/*
 * Turns four tournament events from the socket into dialogs, screen changes and replies. The
 * longest path belongs to a starting round: its payload is checked and stored, the player is asked
 * unless already waiting for it, and an accepted move leaves the current table, waits for the
 * match to close, fills the gameplay model and opens the waiting screen. The two plain notices
 * finish within Execute, whereas the commands that ask a question retain themselves for the
 * answer.
 */
#include "games/ludo/tournament/rounds/KDO_TournamentEventCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"
#include "platform/text/Markup.h"

namespace ostrel::ludo {
namespace {

constexpr double TimeToAnswer = 8;
// The eight seconds are counted in slices this long, 32 in all, so that a match ending meanwhile
// is noticed within about a quarter of a second.
constexpr double AwaitedCheckSeconds = 0.25;
constexpr double Minute = 60;

template <class Record>
std::optional<Record> ReadPayload(const Payload& data)
{
    return ReadEvent<Record>(MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0));
}

} // namespace

void KDO_TournamentRoundWillStartCommand::Execute()
{
    Retain();
    MVK_Debug::Log("TournamentRoundWillStartCommand");
    const auto payload = ReadPayload<KDO_TournamentRoundWillStartVo>(data);
    // Every request of the round names its table and its tournament, so neither may be without an id.
    if (!payload || !payload->table || payload->table->tableId.isEmpty() || !payload->tournamentData
        || payload->tournamentData->tournamentId.isEmpty()) {
        LogError("Execute", "Ignoring a round without its table or its tournament.");
        return Fail();
    }
    tournamentTableVo = *payload;
    tournamentModel->SetCalledRound(payload->tournamentData->tournamentId, payload->tournamentData->roundInfo);
    if (IsAwaited())
        ShowTournamentRoundWaitingScreen();
    else
        AskToRedirect();
}

void KDO_TournamentRoundWillStartCommand::Release()
{
    // An answer can end the command with time left on the countdown, so the pending tick is
    // stopped first.
    countdown.Stop();
    MVK_Command::Release();
}

bool KDO_TournamentRoundWillStartCommand::IsAwaited() const
{
    // A wait that a reconnection resumed comes without a table, and is awaited all the same.
    const auto& current = gameplayModel->CurrentTournamentData;
    return current && current->tournamentId == tournamentTableVo.tournamentData->tournamentId
        && panelModel->CurrentScreen == KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN;
}

void KDO_TournamentRoundWillStartCommand::AskToRedirect()
{
    // The sentence is finished text and not a key, hence no localisation below. The name is
    // escaped so that an angle bracket in it cannot open a tag among the colour tags.
    MVK_ConfirmationPopupVo dialog =
        Question(Format("<color=#E09F21>{0} has started.</color>\n\n<color=#D33333>You will miss it,\n"
                        "if you don't join now!</color>\n\n Do you want us to redirect?",
                        Markup::Escape(tournamentTableVo.tournamentData->tournamentName)));
    dialog.ShouldLocalizeMessage = false;
    dialog.OnYesButtonClicked = Callback(&KDO_TournamentRoundWillStartCommand::ShowTournamentRoundWaitingScreen);
    dialog.OnNoButtonClicked = Callback(&KDO_TournamentRoundWillStartCommand::ChangeTable);
    // Kept weakly: the popup may be gone before time runs out, and both places that close it test
    // for that.
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) { onTimeEnd = popup; });
    OpenPanel(dialog);
    AwaitAnswer(TimeToAnswer);
}

// Each call handles one slice and schedules the next with the time that is left. The awaited state
// is tested before the time, so at zero seconds a player who has just reached the qualified screen
// is still moved rather than timed out.
void KDO_TournamentRoundWillStartCommand::AwaitAnswer(double seconds)
{
    // On the application's host: the end of the player's own match stops the game's, and clears the question.
    if (IsAwaited()) {
        if (onTimeEnd)
            panelSignals->ClosePanel.Dispatch(onTimeEnd.Get());
        return ShowTournamentRoundWaitingScreen();
    }
    if (seconds <= 0)
        return OnTimeEnd();
    const double step = std::min(seconds, AwaitedCheckSeconds);
    countdown = coroutineService->App.Schedule(step, Guard([this, seconds, step] { AwaitAnswer(seconds - step); }));
}

void KDO_TournamentRoundWillStartCommand::OnTimeEnd()
{
    if (onTimeEnd)
        panelSignals->ClosePanel.Dispatch(onTimeEnd.Get());
    ChangeTable();
}

// The leave messages go out before the match is closed and before the model is given the new
// table, while the model still describes the old one.
void KDO_TournamentRoundWillStartCommand::ShowTournamentRoundWaitingScreen()
{
    if (gameplayModel->IsPlaying() && !gameplayModel->MyPlayerId().isEmpty())
        gameSignals->SendLeaveTable.Dispatch(KDO_LeaveTableResVo(gameplayModel->MyPlayerId()));
    if (gameplayModel->IsMatching())
        gameSignals->SendLeaveWaitingTable.Dispatch();
    CloseGameThen([this] { OpenTournamentPanel(); });
}

// The model is filled before the screen opens, because the waiting screen's mediator reads the
// current table as it registers.
void KDO_TournamentRoundWillStartCommand::OpenTournamentPanel()
{
    ClearPopups();
    tournamentTableVo.table->type = NameOf(KDO_GameMode::tournament);
    gameplayModel->SetGameMode(KDO_GameMode::tournament);
    gameplayModel->CurrentTable = tournamentTableVo.table;
    gameplayModel->CurrentTournamentData = tournamentTableVo.tournamentData;
    gameplayModel->SetReconnected(false);
    OpenScreen(KDO_ScreenNames::TOURNAMENT_WAITING_SCREEN);
    ChangeTable();
}

// Accepting, declining and running out of time all end here, which makes this the place where the
// retained command is released.
void KDO_TournamentRoundWillStartCommand::ChangeTable()
{
    if (gameplayModel->IsPlaying())
        gameSignals->ChangeTable.Dispatch();
    Release();
}

void KDO_TournamentWillStartResCommand::Execute()
{
    const auto notice = ReadPayload<KDO_TournamentWillStartResVo>(data);
    if (!notice || !ParseIsoTime(notice->startAt))
        return LogError("Execute", "Ignoring a tournament without a start.");
    const double seconds = appModel->ServerTime.GetTimeSpan(notice->startAt);
    // Up to and including 60 seconds the first pattern is used. Minutes are rounded up: 45 seconds
    // give 1, and 90 seconds give the second pattern with 2.
    const QString pattern =
        localizationService->GetText(seconds <= Minute ? "KDO_TournamentLobby_501" : "KDO_TournamentLobby_502");
    auto dialog = Notice("KDO_TournamentLobby_012",
                         Format(pattern, Markup::Escape(notice->tournamentName), qint64(std::ceil(seconds / Minute))));
    dialog.IsMessageKey = false;
    OpenPanel(dialog);
}

void KDO_TournamentTerminatedCommand::Execute()
{
    if (const auto end = ReadPayload<KDO_TournamentTerminatedResVo>(data))
        OpenPanel(TextNotice(localizationService->GetText("Confirmation_089") + "!", Markup::Escape(end->reason)));
}

void KDO_IgnoreTournamentCommand::Execute()
{
    Retain();
    MVK_Debug::Log("IgnoreTournamentCommand");
    const auto tournament = ReadPayload<KDO_IgnoreTournamentVo>(data);
    if (!tournament || !appModel->IsPlaying)
        return Fail();
    MVK_ConfirmationPopupVo dialog = Confirmation("KDO_TournamentLobby_503", "KDO_TournamentLobby_504");
    dialog.YesButtonText = "KDO_TournamentLobby_505";
    dialog.NoButtonText = "KDO_TournamentLobby_506";
    dialog.IsCancelable = true;
    dialog.OnYesButtonClicked = Callback(&KDO_IgnoreTournamentCommand::PlayNewGame);
    // The id goes along with this answer because only a refusal is reported with the tournament's
    // id; accepting just leaves the current table.
    dialog.OnNoButtonClicked = Callback(&KDO_IgnoreTournamentCommand::IgnoreNewGame, tournament->tournamentId);
    OpenPanel(dialog);
}

void KDO_IgnoreTournamentCommand::PlayNewGame()
{
    gameSignals->SendLeaveTable.Dispatch(KDO_LeaveTableResVo(gameplayModel->MyPlayerId()));
    Release();
}

void KDO_IgnoreTournamentCommand::IgnoreNewGame(const QString& tournamentId)
{
    socketService->Ludo().Send(KDO_SocketConstants::KDO_RequestEndpoints::IgnoreTournament,
                               KDO_IgnoreTournamentResVo(tournamentId));
    Release();
}

} // namespace ostrel::ludo

/*
 * Decides what a reconnection to a tournament does to the player's present state. The main command
 * validates the event, settles any conflict with a match in progress, updates the model and then
 * resumes according to the table's status; Release lets the sequence go on and Fail stops it, even
 * where resuming has worked. A second command opens the match if none is being played. A third
 * asks the server for a reconnection and waits, under a time limit, for the event that answers it.
 */
#include "games/ludo/tournament/rounds/KDO_TournamentReconnectCommands.h"

#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"

namespace ostrel::ludo {
namespace {
constexpr double ForceReconnectTimeLimit = 15;
/// The screens on which a player takes part in a tournament without playing.
const QStringList forceReconnectScreen{KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN,
                                       KDO_ScreenNames::TOURNAMENT_WAITING_SCREEN};
} // namespace

void KDO_TournamentReconnectCommand::Execute()
{
    MVK_Debug::Log("TournamentReconnectCommand");
    Retain();
    if (!IsTournamentDataAvailable())
        return Fail();
    ClearPopups();
    CheckforIsPlaying();
}

// More than a test: it also stores the payload, may reset the play flags and may start the
// recovery of a lost table. True means that the event reports a reconnection, with a status and
// the records that the later steps dereference.
bool KDO_TournamentReconnectCommand::IsTournamentDataAvailable()
{
    const auto event = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    const auto payload = ReadEvent<KDO_TournamentGameReconnectResVo>(event);
    if (!payload) {
        MVK_Debug::Log("<SocketService/OnTournamentReconnect> Ignoring this as 'TournamentReconnectResVo' is null.");
        Reset();
        return false;
    }
    gameReconnectResVo = *payload;
    MVK_Debug::LogFormat(
        "<SocketService/OnTournamentReconnect> gameModel.IsPlaying: [{0}], gameModel.IsMatching: [{1}]",
        gameplayModel->IsPlaying(), gameplayModel->IsMatching());

    // Worked out before Reset, which can clear both flags that it is read from.
    const bool takesPart = gameplayModel->IsPlaying() || gameplayModel->IsMatching()
        || forceReconnectScreen.contains(panelModel->CurrentScreen);
    if (takesPart || payload->isReconnected)
        Reset();
    if (takesPart && !payload->isReconnected) {
        RecoverLostTable();
        return false;
    }
    if (!payload->isReconnected || payload->status.isEmpty()) {
        MVK_Debug::LogErrorFormat(
            "<SocketService/{0}> isReconnected [{1}], Ignoring this as 'gameReconnectResVo.status' is null or empty.",
            takesPart ? "OnTournamentReconnect" : "OnGameReconnect", payload->isReconnected);
        return false;
    }
    if (!IsComplete()) {
        LogError("Execute", "Ignoring this as the status '{0}' comes without its records.", payload->status);
        return false;
    }
    return true;
}

// A started round needs its tournament and its table, and a completed one also the finished
// round's record. Only a waiting one may lack a table, so ResumeWaiting can store none.
bool KDO_TournamentReconnectCommand::IsComplete() const
{
    const auto& payload = gameReconnectResVo;
    if (payload.status == KDO_TableStatus::Completed && !payload.roundFinished)
        return false;
    return payload.tournamentData && (payload.table || payload.status == KDO_TableStatus::Waiting);
}

// The first case that fits wins. Outside a tournament nothing changes; without a table the event
// is just logged; without tournament data, or when the event sets forceReconnect, the match closes
// and the lobby opens; otherwise a join is requested with the id that the model still holds.
void KDO_TournamentReconnectCommand::RecoverLostTable()
{
    // Nothing to resume says nothing of an ordinary match or search, which go on.
    const bool isInTournament = gameplayModel->gameMode() == KDO_GameMode::tournament
        || forceReconnectScreen.contains(panelModel->CurrentScreen);
    if (!isInTournament) {
        MVK_Debug::Log("<SocketService/OnTournamentReconnect> Nothing to resume, and no tournament is being played.");
    } else if (!gameplayModel->CurrentTable) {
        MVK_Debug::LogErrorFormat("<SocketService/OnTournamentReconnect> isReconnected [{0}], Ignoring this as "
                                  "'gameplayModel.CurrentTable' is null.",
                                  false);
    } else if (!gameplayModel->CurrentTournamentData || gameReconnectResVo.forceReconnect) {
        MVK_Debug::LogError("System trying to forceReconnectTournament but current tournament data is null");
        // Or the dead match would go on beneath the lobby.
        gameSignals->CloseGame.Dispatch();
        OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
    } else {
        gameSignals->ForcedJoinTournament.Dispatch(gameplayModel->CurrentTournamentData->tournamentId);
    }
}

// A loaded game scene keeps the flags as they are. Without one both are cleared, after which
// CheckforIsPlaying goes straight to ReconnectGameModel.
void KDO_TournamentReconnectCommand::Reset()
{
    if (IsGameSceneLoaded())
        return;
    gameplayModel->SetIsPlaying(false);
    gameplayModel->SetIsMatching(false);
    MVK_Debug::Log("<SocketService/Reset> Resetting both 'gameModel.IsPlaying' and 'gameModel.IsMatching' to [False] "
                   "as game is not running currently.");
}

void KDO_TournamentReconnectCommand::CheckforIsPlaying()
{
    if (!gameplayModel->IsPlaying())
        return ReconnectGameModel();

    const auto current = gameplayModel->CurrentTournamentData;
    if (gameplayModel->gameMode() != KDO_GameMode::tournament || !current) {
        // Dispatched before the question, since a No ends the command without reaching
        // ReconnectGameModel, which dispatches it otherwise.
        gameSignals->GameReconnected.Dispatch();
        MVK_ConfirmationPopupVo dialog = Question("KDO_TournamentLobby_013");
        dialog.OnYesButtonClicked = Callback(&KDO_TournamentReconnectCommand::LeaveForTheTournament);
        dialog.OnNoButtonClicked = Callback(&KDO_TournamentReconnectCommand::ForceReconnectGame);
        OpenPanel(dialog);
    } else if (current->tournamentId == gameReconnectResVo.tournamentData->tournamentId) {
        CheckIfTableChanged();
    } else {
        Fail();
        if (!gameReconnectResVo.forceReconnect)
            gameSignals->ForcedJoinTournament.Dispatch(current->tournamentId);
    }
}

void KDO_TournamentReconnectCommand::LeaveForTheTournament()
{
    // As a redirect to a round does: the ordinary table is left, not abandoned.
    if (!gameplayModel->MyPlayerId().isEmpty())
        gameSignals->SendLeaveTable.Dispatch(KDO_LeaveTableResVo(gameplayModel->MyPlayerId()));
    CheckIfTableChanged();
}

// Declining keeps the ordinary match: the server is asked to restore its table, and the failure
// keeps the rest of the sequence from acting on the tournament.
void KDO_TournamentReconnectCommand::ForceReconnectGame()
{
    if (gameplayModel->CurrentTable && !gameReconnectResVo.forceReconnect) {
        socketService->Ludo().Send(KDO_SocketConstants::KDO_RequestEndpoints::ForceReconnect,
                                   KDO_ForceReconnectReqVo(gameplayModel->TableId()));
    }
    Fail();
}

// With one table open and another in the event, the old scene must unload before the model is
// changed. A missing table or an empty id counts as no change, and so does the same id.
void KDO_TournamentReconnectCommand::CheckIfTableChanged()
{
    const auto& table = gameReconnectResVo.table;
    if (!table || table->tableId.isEmpty() || table->tableId == gameplayModel->TableId())
        return ReconnectGameModel();
    MVK_Debug::LogError("Same tournament, round changed. Restart game scene");
    CloseGameThen([this] { ReconnectGameModel(); });
}

void KDO_TournamentReconnectCommand::ReconnectGameModel()
{
    const auto& payload = gameReconnectResVo;
    gameSignals->GameReconnected.Dispatch();
    tournamentModel->selectedTounrnamentId = payload.tournamentData->tournamentId;
    gameplayModel->UpdateTournamentReconnectVoData(payload);
    gameplayModel->SetGameMode(KDO_GameMode::tournament);
    MVK_Debug::Log("Game reconnected and gameReconnectResVo is " + ToJson(payload));

    if (payload.status == KDO_TableStatus::Started) {
        MVK_Debug::Log(payload.tournamentData->tournamentName);
        gameplayModel->CurrentTable = payload.table;
        gameplayModel->SetReconnected(true);
        MVK_Debug::Log("Game status is started and CurrentTable is " + gameplayModel->TableId());
        return Release();
    }
    if (payload.status == KDO_TableStatus::Waiting)
        ResumeWaiting();
    else if (payload.status == KDO_TableStatus::Completed)
        ResumeCompleted();
    // Waiting and completed rounds have chosen their own screen or signal by now, so the sequence
    // must not go on to synchronise a match.
    Fail();
}

void KDO_TournamentReconnectCommand::ResumeWaiting()
{
    const auto& payload = gameReconnectResVo;
    gameplayModel->SetReconnected(true);
    gameplayModel->CurrentTable = payload.table;
    ClearPopups();
    gameSignals->CloseGame.Dispatch();
    // If round 2 is finished and the tournament still stands at round 2, the player is through and
    // waits on the qualified screen. With the tournament at round 3, the next table is being
    // awaited instead.
    const bool isThrough =
        payload.roundFinished && payload.roundFinished->roundNo == payload.tournamentData->roundInfo.roundNo;
    OpenScreen(isThrough ? KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN : KDO_ScreenNames::TOURNAMENT_WAITING_SCREEN);
}

// IsComplete has made sure of the table and the finished round. The round number is set before the
// signal, so that listeners find the model at the round that has ended.
void KDO_TournamentReconnectCommand::ResumeCompleted()
{
    const auto& payload = gameReconnectResVo;
    MVK_Debug::Log("TournamentReconnectCommand Status is Completed ");
    gameplayModel->CurrentTable = payload.table;
    gameplayModel->SetPlayerId(payload.table->myPlayerId);
    gameplayModel->CurrentTournamentData->roundInfo.roundNo = payload.roundFinished->roundNo;
    gameSignals->RoundCompleted.Dispatch(*payload.roundFinished);
}

void KDO_CheckIfTournamentPlayingCommand::Execute()
{
    Retain();
    if (gameplayModel->IsPlaying())
        return Release();
    gameSignals->OpenGame.Dispatch(false);
    Fail();
}

void KDO_TournamentForceReconnectCommand::Execute()
{
    Log("Execute", "TournamentReconnectionCommand excute");
    Retain();
    // The time limit and the listener start before the request is sent, so no answer can slip by
    // unheard.
    StartTimeout(ForceReconnectTimeLimit);
    Listen(gameSignals->ReconnectTournament, &KDO_TournamentForceReconnectCommand::OnReconnectTournament);
    socketService->Ludo().Send(KDO_SocketConstants::KDO_RequestEndpoints::ForceReconnectTournament,
                               KDO_TournamentForceReconnectReqVo(MVK_SignalDataParser::Parse<QString>(data, 0)));
}

void KDO_TournamentForceReconnectCommand::OnReconnectTournament(const MVK_SocketVo& event)
{
    StopListening(gameSignals->ReconnectTournament);
    const auto answer = ReadEvent<KDO_TournamentGameReconnectResVo>(event);
    // Only a failed answer is handled here; a good one is left to the command that acts on the
    // same event.
    if (!answer || answer->status.isEmpty()) {
        gameSignals->ForceReconnectFailed.Dispatch();
        auto dialog = Notice("Confirmation_089", "KDO_TournamentLobby_011");
        dialog.OnYesButtonClicked = Callback([this] { OpenScreen(KDO_ScreenNames::LOBBY_SCREEN); });
        OpenPanel(dialog);
    }
    Release();
}

void KDO_TournamentForceReconnectCommand::OnTimeout()
{
    StopListening(gameSignals->ReconnectTournament);
    gameSignals->ForceReconnectFailed.Dispatch();
    LogError("Execute", "=> MVK_Command TimeOut called");
    OpenPanel(Notice("KDO_GamePlay_007", "Blocker_002"));
    Release();
}

} // namespace ostrel::ludo

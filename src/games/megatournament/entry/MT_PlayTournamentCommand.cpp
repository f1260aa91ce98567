/*
 * Requests an entry to the selected tournament, then waits for one of three endings: the started
 * table, an exception or the time limit. Execute retains the command and registers both listeners
 * before it sends the request. Whichever ending comes, TournamentDataReceived is dispatched with
 * true or false, and Release takes the listeners down again.
 */
#include "games/megatournament/entry/MT_PlayTournamentCommand.h"

#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/ReadEvent.h"
#include "platform/text/Markup.h"

namespace ostrel::megatournament {
namespace {
using namespace MT_SocketConstants;
} // namespace

void MT_PlayTournamentCommand::Execute()
{
    Retain();
    if (!tournamentModel->selectedTournament) {
        LogError("Execute", "No tournament is selected");
        return Refuse();
    }
    // A copy, since the answer comes later: OnTournamentStarted takes the fee and the prize pool
    // from it even if the selection has changed meanwhile.
    selectedTournament = *tournamentModel->selectedTournament;
    connection.Listen(MT_ResponseEndpoints::TournamentGameStarted, this,
                      &MT_PlayTournamentCommand::OnTournamentStarted);
    connection.ListenOwn(socketSignals->Exception, this, &MT_PlayTournamentCommand::OnExceptionRaised);
    // The fee is checked first, and the sign-in only if the fee can be paid. Both come before the
    // send, so a refusal here never reaches the server.
    if (!CanPay(selectedTournament.JoinFee(), MT_PanelConstants::MT_PopupNames::LOW_BALANCE_POPUP) || !IsSignedIn())
        return Refuse();
    MT_InitializeTournamentVo entry;
    entry.tournamentId = selectedTournament.id;
    connection.Send(MT_RequestEndpoints::InitiateTournamentGame, MVK_SocketVo({}, entry.ToJson()));
    StartRoutine(LimitTime());
}

Routine MT_PlayTournamentCommand::LimitTime()
{
    co_await RealSeconds(AnswerSeconds);
    LogError("LimitTime", "No answer to '{0}' in {1} s", MT_RequestEndpoints::InitiateTournamentGame, AnswerSeconds);
    Refuse();
}

void MT_PlayTournamentCommand::Release()
{
    connection.StopListening(MT_ResponseEndpoints::TournamentGameStarted);
    connection.StopListening(socketSignals->Exception);
    JoinCommand::Release();
}

void MT_PlayTournamentCommand::Refuse()
{
    gameSignals->TournamentDataReceived.Dispatch(false);
    Release();
}

void MT_PlayTournamentCommand::OnTournamentStarted(const MVK_SocketVo& event)
{
    // An unreadable event or an empty table id is refused before the model is touched.
    const auto table = ReadEvent<MT_TableVo>(event);
    if (!table || table->tableId.isEmpty()) {
        MVK_Debug::LogError("Tournament cannot be started as table id is null or empty");
        return Refuse();
    }
    // The model is filled before OpenGame goes out, so that whoever opens the scene finds this
    // entry's table. The cleared reconnected flag is what lets MT_SendReadyCommand send its
    // request.
    gameplayModel->CurrentTable = *table;
    gameplayModel->EntryAmount = selectedTournament.joinFee;
    gameplayModel->prizePool = selectedTournament.totalPrizePool;
    gameplayModel->SetReconnected(false);
    gameSignals->OpenGame.Dispatch(false);
    gameSignals->TournamentDataReceived.Dispatch(true);
    Release();
}

void MT_PlayTournamentCommand::OnExceptionRaised(const MVK_SocketVo& event)
{
    // An unreadable event becomes a default record with code 0 and an empty message, which is
    // neither full nor maintenance and ends in the plain notice. Code 400 with "table is full"
    // shows the localized text instead of the server's.
    const MT_SocketExceptionVo refusal = ReadEvent<MT_SocketExceptionVo>(event).value_or(MT_SocketExceptionVo());
    const QString message = refusal.IsFull() ? localizationService->GetText("MT_Error_004") : refusal.message;
    gameSignals->TournamentDataReceived.Dispatch(false);
    if (refusal.IsMaintenance()) {
        OpenScreen(MT_PanelConstants::MT_ScreenNames::LobbyScreen);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    } else {
        // The text may be the server's own, so it is escaped to show literally instead of being
        // read as markup.
        OpenPanel(TextNotice("Common_005", Markup::Escape(message)));
    }
    Release();
}

} // namespace ostrel::megatournament

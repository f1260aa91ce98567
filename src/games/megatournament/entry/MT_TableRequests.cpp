/*
 * Sends the player's requests during a game: ready, roll, move, skip and leave. The table id comes
 * from the gameplay model, not from whoever asks. Roll and move put the turn into the waiting
 * state before sending, so that this cannot overwrite a state set by the answer. Leaving is the
 * one request here that stays retained until it is answered.
 */
#include "games/megatournament/entry/MT_TableRequests.h"

#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"

namespace ostrel::megatournament {

using namespace MT_SocketConstants;

void MT_SendReadyCommand::Execute()
{
    if (gameplayModel->IsReconnected()) {
        MVK_Debug::Log("Send Ready Command");
        return;
    }
    // Without a table it fails, and the sync does not run.
    SendReady(connection, std::make_shared<MT_SendReadyCommandVo>(TableId()));
}

void MT_RollDiceReqCommand::Execute()
{
    MVK_Debug::Log("Roll Dice Req Command");
    gameplayModel->UpdateState(MT_GameState::waiting);
    SendForTable(MT_RequestEndpoints::RollDiceReq);
}

void MT_MovePawnReqCommand::Execute()
{
    // The caller gives the pawn and the die; the table id is overwritten below, so the logged
    // request shows it as the caller left it.
    auto request = MVK_SignalDataParser::Parse<MT_MovePawnReqVo>(data, 0);
    MVK_Debug::Log("Move Pawn Req Command and data is " + request.ToJson());
    gameplayModel->UpdateState(MT_GameState::waiting);
    request.tableId = TableId();
    Connection().Send(MT_RequestEndpoints::MovePawnReq, request);
}

void MT_SkipTurnReqCommand::Execute()
{
    MVK_Debug::Log("SkipTurnReqCommand by user id => " + gameplayModel->MyPlayerId());
    SendForTable(MT_RequestEndpoints::SkipTurn);
}

void MT_LeaveTableReqCommand::Execute()
{
    Retain();
    MVK_Debug::Log("<KDO_LeaveTableReqCommand/Execute>Leave Table Req Command");
    // Both listeners are in place before the request goes out, so that a quick answer is not
    // missed.
    connection.Listen(MT_ResponseEndpoints::GameCompleted, [this](const MVK_SocketVo&) { Release(); });
    connection.ListenOwn(socketSignals->Exception, this, &MT_LeaveTableReqCommand::OnException);
    SendForTable(MT_RequestEndpoints::LeaveTableReq);
}

void MT_LeaveTableReqCommand::Release()
{
    // A repeated call stops here, so the blocker is not lifted a second time for a command that
    // has already finished.
    if (!IsRetained())
        return;
    connection.StopListening(MT_ResponseEndpoints::GameCompleted);
    connection.StopListening(socketSignals->Exception);
    gameSignals->RemoveBlocker.Dispatch();
    MT_GameCommand::Release();
}

void MT_LeaveTableReqCommand::OnException(const MVK_SocketVo& event)
{
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    // The connection's exceptions are not all about leaving. One whose cause is "movePawn", or
    // that names another table, is ignored and the command goes on waiting.
    if (!refusal || refusal->cause != MT_RequestEndpoints::LeaveTableReq || refusal->tableId != TableId())
        return;
    MVK_Debug::LogWarning("<MT_LeaveTableReqCommand/OnException> The game at table " + refusal->tableId
                          + " is over already");
    // Released first: closing the game ends this command's context.
    Release();
    CloseGameToLobby();
}

} // namespace ostrel::megatournament

/*
 * Turns the player's actions and the match's own steps into requests to the server. Most of these
 * commands are done once Execute has sent its request, with the table's id taken from the gameplay
 * model. Leaving is the exception: that command retains itself and waits for the answer, a refusal
 * or the close of the game, whichever comes first.
 */
#include "games/ludo/match/KDO_Requests.h"

#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/ludo/match/protocol/KDO_TableRecords.h"

namespace ostrel::ludo {

namespace Request = KDO_SocketConstants::KDO_RequestEndpoints;
namespace Response = KDO_SocketConstants::KDO_ResponseEndpoints;

void KDO_SendFindTableCommand::Execute()
{
    MVK_Debug::Log("SendFindTableCommand");
    gameplayModel->Clear(false);
    Connection().Send(Request::FindTableReq, MVK_SignalDataParser::Parse<KDO_FindTableReqVo>(data, 0));
    // Nothing may keep answering for the last table.
    if (gameplayModel->CurrentTable)
        gameplayModel->CurrentTable->tableId = "";
}

void KDO_SendReadyCommand::Execute()
{
    SendReady(connection, std::make_shared<KDO_SendReadyCommandVo>(gameplayModel->TableId()));
}

void KDO_RollDiceReqCommand::Execute()
{
    MVK_Debug::Log("Roll Dice Req Command");
    // Set before the request goes out, so that it cannot overwrite a state that the answer brings.
    gameplayModel->UpdateState(KDO_GameState::waiting);
    SendForTable(Request::RollDiceReq);
}

void KDO_MovePawnReqCommand::Execute()
{
    MVK_Debug::Log("Move Pawn Req Command");
    gameplayModel->UpdateState(KDO_GameState::waiting);
    auto request = MVK_SignalDataParser::Parse<KDO_MovePawnReqVo>(data, 0);
    // Whatever table the dispatched record names is replaced by the current one, so the sender of
    // the signal need not know the id.
    request.tableId = gameplayModel->TableId();
    Connection().Send(Request::MovePawnReq, request);
}

void KDO_SkipTurnReqCommand::Execute()
{
    MVK_Debug::Log("SkipTurnReqCommand by user id => " + gameplayModel->MyPlayerId());
    SendForTable(Request::SkipTurn);
}

void KDO_LeaveTableReqCommand::Execute()
{
    MVK_Debug::Log("<KDO_LeaveTableReqCommand/Execute>Leave Table Req Command");
    Retain();
    // All three listeners are in place before the request is sent, so that no outcome can slip
    // past.
    connection.ListenOwn(socketSignals->Exception, this, &KDO_LeaveTableReqCommand::OnException);
    Listen(gameSignals->CloseGame, &KDO_LeaveTableReqCommand::Release);
    connection.Listen(Response::LeaveTableRes, this, &KDO_LeaveTableReqCommand::OnLeft);
    SendForTable(Request::LeaveTableReq);
}

// Every way out of the wait passes through here, including CloseGame, which calls it directly. The
// listeners go before the base lets go of the command.
void KDO_LeaveTableReqCommand::Release()
{
    connection.StopListening(socketSignals->Exception);
    StopListening(gameSignals->CloseGame);
    connection.StopListening(Response::LeaveTableRes);
    KDO_MatchCommand::Release();
}

void KDO_LeaveTableReqCommand::OnException(const MVK_SocketVo& socketVo)
{
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(socketVo);
    // Exceptions of other requests or other tables arrive here too; they are ignored and the wait
    // goes on.
    if (!refusal || refusal->cause != Request::LeaveTableReq || refusal->tableId != gameplayModel->TableId())
        return;
    MVK_Debug::LogWarning("<KDO_LeaveTableReqCommand/OnException> The server no longer seats the player at table "
                          + refusal->tableId);
    // Released first: the leave closes the game, and with it this command's listeners.
    const KDO_LeaveTableResVo left(gameplayModel->MyPlayerId());
    Release();
    // Dispatched with our own id, the case in which KDO_LeaveTableResCommand ends the match
    // instead of clearing a seat.
    gameSignals->LeaveTable.Dispatch(left, false);
}

// Success only ends the wait; unlike a refusal, it dispatches no leave from here.
void KDO_LeaveTableReqCommand::OnLeft(const MVK_SocketVo&)
{
    Release();
}

void KDO_ChangeTableCommand::Execute()
{
    MVK_Debug::Log("Chage Table Command");
    SendForTable(Request::ChangeTable);
    MVK_Debug::Log("New table requested" + gameplayModel->TableId());
}

} // namespace ostrel::ludo

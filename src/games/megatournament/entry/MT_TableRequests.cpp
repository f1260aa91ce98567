#include "games/megatournament/entry/MT_TableRequests.h"

namespace ostrel::megatournament {

using namespace MT_SocketConstants;

void MT_SendReadyCommand::Execute()
{
    if (gameplayModel->IsReconnected()) {
        MVK_Debug::Log("Send Ready Command");
        return;
    }
    // Without a table it fails, and the sync does not run.
    SendReady(Connection(), std::make_shared<MT_SendReadyCommandVo>(TableId()));
}

void MT_RollDiceReqCommand::Execute()
{
    MVK_Debug::Log("Roll Dice Req Command");
    gameplayModel->UpdateState(MT_GameState::waiting);
    SendForTable(MT_RequestEndpoints::RollDiceReq);
}

void MT_MovePawnReqCommand::Execute()
{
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
    connection.Listen(MT_ResponseEndpoints::GameCompleted, [this](const MVK_SocketVo&) { Release(); });
    SendForTable(MT_RequestEndpoints::LeaveTableReq);
}

void MT_LeaveTableReqCommand::Release()
{
    if (!IsRetained())
        return;
    connection.StopListening(MT_ResponseEndpoints::GameCompleted);
    gameSignals->RemoveBlocker.Dispatch();
    MT_GameCommand::Release();
}

} // namespace ostrel::megatournament

#include "games/ludo/match/KDO_Requests.h"

namespace ostrel::ludo {

namespace Request = KDO_SocketConstants::KDO_RequestEndpoints;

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
    SendReady(Connection(), gameplayModel->TableId());
}

void KDO_RollDiceReqCommand::Execute()
{
    MVK_Debug::Log("Roll Dice Req Command");
    gameplayModel->UpdateState(KDO_GameState::waiting);
    SendForTable(Request::RollDiceReq);
}

void KDO_MovePawnReqCommand::Execute()
{
    MVK_Debug::Log("Move Pawn Req Command");
    gameplayModel->UpdateState(KDO_GameState::waiting);
    auto request = MVK_SignalDataParser::Parse<KDO_MovePawnReqVo>(data, 0);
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
    SendForTable(Request::LeaveTableReq);
}

void KDO_ChangeTableCommand::Execute()
{
    MVK_Debug::Log("Chage Table Command");
    SendForTable(Request::ChangeTable);
    MVK_Debug::Log("New table requested" + gameplayModel->TableId());
}

} // namespace ostrel::ludo

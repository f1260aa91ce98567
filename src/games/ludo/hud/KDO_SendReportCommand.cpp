/*
 * Posts a bug report made of the table's id, the player's text and the console data that the
 * gameplay model holds.
 */
#include "games/ludo/hud/KDO_SendReportCommand.h"

#include "core/signals/MVK_SignalDataParser.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::ludo {

void KDO_SendReportCommand::Execute()
{
    MVK_BackendCommand::Execute();
    KDO_SendReportRequestVo report;
    report.tableId = gameplayModel->TableId();
    // The text is the signal's first argument, so SendReport has to carry a QString there.
    report.description = MVK_SignalDataParser::Parse<QString>(data, 0);
    report.trace = ToJson(SendReportTraceVo{gameplayModel->GetConsoleData()});
    SendPost(KDO_BackendConstants::KDO_RequestEndpoints::REPORT, report);
}

void KDO_SendReportCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    MVK_Debug::Log("Report sent---------");
    MVK_BackendCommand::OnSuccess(response);
}

} // namespace ostrel::ludo

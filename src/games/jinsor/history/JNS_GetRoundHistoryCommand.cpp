/*
 * Requests the round history from its start and hands the response, still undecoded, to the game's
 * signals.
 */
#include "games/jinsor/history/JNS_GetRoundHistoryCommand.h"

#include "games/jinsor/model/JNS_GameSignals.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"
#include "platform/net/Address.h"

namespace ostrel::jinsor {

void JNS_GetRoundHistoryCommand::Execute()
{
    MVK_BackendCommand::Execute();
    metaVo.skip = 0;
    SendGet(FormatAddress(JNS_BackendConstants::JNS_RequestEndpoints::ROUND_HISTORY, metaVo.skip, metaVo.limit));
}

void JNS_GetRoundHistoryCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    gameSignals->SetRoundHistory.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

void JNS_GetRoundHistoryCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool)
{
    // Both of the caller's flags are dropped: the base class gets false for each, so a failure
    // asks for neither a retry nor a quit prompt.
    MVK_BackendCommand::OnFailure(response, false, false);
}

} // namespace ostrel::jinsor

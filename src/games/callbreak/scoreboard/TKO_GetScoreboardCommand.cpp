/*
 * Fetches the scoreboard of one past table and reports the outcome through the game signals.
 * Execute takes the next number from a counter in the game model, and both answer handlers compare
 * against it first, so an overtaken request changes neither the model nor the popup. On success
 * the model is filled before SetScoreboard is dispatched, since the listener reads the scores from
 * there.
 */
#include "games/callbreak/scoreboard/TKO_GetScoreboardCommand.h"

#include "core/logging/MVK_Debug.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "games/callbreak/TKO_Constants.h"
#include "platform/net/Address.h"

namespace ostrel::callbreak {

namespace {

const QString NoScoreboard = "Confirmation_104";
const QString StillPlayed = "Confirmation_103";

} // namespace

void TKO_GetScoreboardCommand::Execute()
{
    MVK_BackendCommand::Execute();
    tableId = MVK_SignalDataParser::Parse<QString>(data, 0);
    // Two requests in a row take 1 and 2: when the answer to 1 comes, the counter stands at 2 and
    // that answer is stale.
    request = ++gameModel->ScoreboardRequests;
    SendGet(FormatAddress(TKO_BackendConstants::TKO_RequestEndpoints::GET_SCOREBOARD, tableId));
}

void TKO_GetScoreboardCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    if (IsStale())
        return MVK_BackendCommand::OnSuccess(response);
    const auto scoreboard = response.GetData<TKO_ScoreBoardResVo>();
    if (!scoreboard)
        return OnUnreadableAnswer();
    // An answer about another table counts as no scoreboard.
    if (scoreboard->tableId == tableId) {
        gameModel->ScoreBoardVo = *scoreboard;
        gameSignals->SetScoreboard.Dispatch(true, "");
    } else {
        gameSignals->SetScoreboard.Dispatch(false, NoScoreboard);
    }
    MVK_BackendCommand::OnSuccess(response);
}

void TKO_GetScoreboardCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool)
{
    // shouldRetry is dropped here, so an overtaken request is not tried again.
    if (IsStale())
        return MVK_BackendCommand::OnFailure(response, false, false);
    const MVK_BackendErrorResponseVo refusal = RefusalOf(response);
    if (response.IsNotFound()) {
        gameSignals->SetScoreboard.Dispatch(false, NoScoreboard);
        shouldRetry = false;
    } else if (refusal.IsScoreboardUnavailable()) {
        gameSignals->SetScoreboard.Dispatch(false, StillPlayed);
        shouldRetry = false;
    }
    MVK_BackendCommand::OnFailure(response, shouldRetry, false);
}

bool TKO_GetScoreboardCommand::IsStale() const
{
    if (request == gameModel->ScoreboardRequests)
        return false;
    MVK_Debug::Log("<TKO_GetScoreboardCommand/IsStale> The answer for " + tableId + " came after a later request");
    return true;
}

} // namespace ostrel::callbreak

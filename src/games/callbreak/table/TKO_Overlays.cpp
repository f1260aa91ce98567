/*
 * Drives the overlay shown while a table waits for players and the one that counts down to a
 * round. The mediators treat a signal only as a prompt and read the status, table and deadline
 * from the game model, so what they show follows the model's present state. Matching stops as soon
 * as the status is not WAITING. The countdown needs ROUND_STARTED, and its mediator also writes
 * the total scores on the seats.
 */
#include "games/callbreak/table/TKO_Overlays.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "games/common/gameplay/Frames.h"

namespace ostrel::callbreak {

using namespace TKO_GameplayConstants;

void TKO_MatchingMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->OnJoinedTable, &TKO_MatchingMediator::OnJoinedTable);
    // A round's start runs the same handler, which then finds a status other than WAITING and
    // closes the overlay.
    Listen(gameSignals->OnRoundStarted, &TKO_MatchingMediator::OnJoinedTable);
    Listen(gameSignals->OnGameEventReceived, &TKO_MatchingMediator::OnJoinedTable);
}

void TKO_MatchingMediator::OnJoinedTable()
{
    if (gameModel->GameStatus() != TKO_GameStatus::WAITING) {
        view->StopMatching();
        return;
    }
    view->SetMatchingTimeout(appModel->ServerTime.GetTimeSpan(gameModel->MatchingTimeOut));
    view->SetTableInfo(gameModel->GetTableDetails().value_or(QString()));
}

void TKO_RoundView::SetRoundStartTimeout(int roundNo, double seconds)
{
    // Stored before the base call, because RoundMessage reads it whenever the text is made.
    round = roundNo;
    // The clip ends on the round's start.
    RoundOverlayView::SetRoundStartTimeout(seconds, TKO_AudioConstants::ROUND_START, TKO_TableRules::CountdownClip);
}

QString TKO_RoundView::RoundMessage(const QString& shown) const
{
    // The last text depends on the number: "1" takes TKO_Gameplay_503, while "2" or "0" takes
    // TKO_Gameplay_005.
    return TKO_TableRules::RoundMessage(
        localizationService->GetText("TKO_Scoreboard_004"), round, localizationService->GetText("TKO_Gameplay_010"),
        shown, localizationService->GetText(shown == u"1" ? "TKO_Gameplay_503" : "TKO_Gameplay_005"));
}

void TKO_RoundMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    view->Reset();
    Listen(gameSignals->OnRoundStarted, &TKO_RoundMediator::OnRoundStarted);
}

void TKO_RoundMediator::OnRoundStarted()
{
    // Drops an update still waiting for its frame, so two quick signals write once and a reset is
    // not followed by an old countdown.
    starting.Stop();
    const TKO_TableVo* table = gameModel->CurrentTable();
    if (!table || gameModel->GameStatus() != TKO_GameStatus::ROUND_STARTED) {
        view->Reset();
        return;
    }
    // Shown a frame later: the round's start also seats the last player and clears the hands.
    starting = games::InTheNextFrame(*this, [this] {
        // Fetched again and not captured, since the table may have been reset or replaced within
        // that frame.
        TKO_TableVo* current = gameModel->CurrentTable();
        if (!current)
            return;
        // The points stand even when the round has moved on meanwhile; only its countdown is then too late.
        if (gameModel->GameStatus() == TKO_GameStatus::ROUND_STARTED) {
            const double seconds = appModel->ServerTime.GetTimeSpan(current->timeout);
            MVK_Debug::LogFormat("<TKO_RoundMediator/OnRoundStarted> RoundStartTimeout: {0}", seconds);
            // A deadline already past gives a negative span, so -1.5 is shown as 0, while the log
            // keeps the raw value.
            view->SetRoundStartTimeout(current->roundNo, std::max(seconds, 0.0));
        }
        // Seats without a view, and seats whose player is not in the current table, are passed
        // over.
        for (auto seat = tableModel->Seats.begin(); seat != tableModel->Seats.end(); ++seat)
            if (const TKO_TablePlayerVo* player = seat.value() ? current->GetPlayer(seat.key()) : nullptr)
                seat.value()->SetPoints(player->totalScore);
    });
}

} // namespace ostrel::callbreak

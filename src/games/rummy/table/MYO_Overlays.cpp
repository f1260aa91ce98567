/*
 * Feeds the two overlays shown before play, the wait for players and the countdown to a round.
 * Each mediator listens to the game signals, then reads the status and deadline from the game
 * model, not from the signal. The server's clock turns a deadline into the seconds that the view
 * counts down.
 */
#include "games/rummy/table/MYO_Overlays.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "platform/text/Format.h"

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

namespace {

/// The round's sound ends on the round's start.
constexpr double RoundStartClip = 5;

} // namespace

void MYO_MatchingMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // One handler serves all three signals: it goes by the model's status, so the round's start
    // stops the search just as joining refreshes it.
    Listen(gameSignals->OnMatchingTable, &MYO_MatchingMediator::OnJoinedTable);
    Listen(gameSignals->OnJoinedTable, &MYO_MatchingMediator::OnJoinedTable);
    Listen(gameSignals->OnRoundStarted, &MYO_MatchingMediator::OnJoinedTable);
}

void MYO_MatchingMediator::OnJoinedTable()
{
    if (gameModel->GameStatus != MYO_GameStatus::WAITING) {
        view->StopMatching();
        return;
    }
    view->SetMatchingTimeout(appModel->ServerTime.GetTimeSpan(gameModel->MatchingTimeOut));
    view->SetTableInfo(gameModel->GetTableDetails());
}

QString MYO_RoundView::RoundMessage(const QString& shown) const
{
    return Format("{0} {1} {2}", localizationService->GetText("MYO_Gameplay_014"), shown,
                  SecondsUnit("MYO_Gameplay_016"));
}

void MYO_RoundMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    view->Reset();
    Listen(gameSignals->OnRoundStarted, &MYO_RoundMediator::OnRoundStarted);
}

void MYO_RoundMediator::OnRoundStarted()
{
    // Any other status clears the countdown, and the table is checked before its timeout is read.
    if (gameModel->GameStatus != MYO_GameStatus::ROUND_STARTED || !gameModel->CurrentTable) {
        view->Reset();
        return;
    }
    const double seconds = appModel->ServerTime.GetTimeSpan(gameModel->CurrentTable->timeout);
    Log("OnRoundStarted", "RoundStartTimeout: {0}", seconds);
    // A deadline already past counts as zero: -2 seconds becomes 0, while 12 stays 12.
    view->SetRoundStartTimeout(std::max(seconds, 0.0), MYO_AudioConstants::ROUND_START, RoundStartClip);
}

} // namespace ostrel::rummy

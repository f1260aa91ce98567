#include "games/callbreak/table/TKO_Overlays.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "platform/text/Format.h"

namespace ostrel::callbreak {

using namespace TKO_GameplayConstants;

void TKO_MatchingView::OnStart()
{
    MVK_EventView::OnStart();
    matchProgessLocaliseMsg = localizationService->GetText("TKO_Gameplay_003");
    secondsLocaliseMsg = localizationService->GetText("TKO_Gameplay_005");
    pleasewaitMsg = localizationService->GetText("TKO_Gameplay_004");
}

void TKO_MatchingView::OnEnable()
{
    MVK_EventView::OnEnable();
    Listen(appSignals->UpdateInternal, &TKO_MatchingView::UpdateInternal);
}

void TKO_MatchingView::OnDisable()
{
    MVK_EventView::OnDisable();
    StopListening(appSignals->UpdateInternal);
}

void TKO_MatchingView::SetTableInfo(const QString& tableInfo)
{
    localizationService->LocalizeText(tableInfoText, tableInfo, false);
}

void TKO_MatchingView::SetMatchingMessage(bool isActive, const QString& message)
{
    overlay->setVisible(isActive);
    localizationService->LocalizeText(matchingText, message, false);
}

void TKO_MatchingView::StopMatching()
{
    matchingTimeout = -1;
    SetMatchingMessage(false, {});
}

void TKO_MatchingView::UpdateInternal(double deltaTime)
{
    if (matchingTimeout <= 0)
        return;
    matchingTimeout -= deltaTime;
    SetMatchingMessage(true,
                       TKO_TableRules::MatchingMessage(matchProgessLocaliseMsg, matchingTimeout, secondsLocaliseMsg));
    if (matchingTimeout <= 0) {
        matchingTimeout = 0;
        SetMatchingMessage(true, pleasewaitMsg);
    }
}

void TKO_MatchingMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->OnJoinedTable, &TKO_MatchingMediator::OnJoinedTable);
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

void TKO_RoundView::OnStart()
{
    MVK_EventView::OnStart();
    roundLocaliseMsg = localizationService->GetText("TKO_Gameplay_010");
    startinLocaliseMsg = localizationService->GetText("TKO_Scoreboard_004");
    secondlocaliseMsg = localizationService->GetText("TKO_Gameplay_005");
}

void TKO_RoundView::OnEnable()
{
    MVK_EventView::OnEnable();
    Listen(appSignals->UpdateInternal, &TKO_RoundView::UpdateInternal);
}

void TKO_RoundView::OnDisable()
{
    MVK_EventView::OnDisable();
    StopListening(appSignals->UpdateInternal);
}

void TKO_RoundView::SetRoundStartTimeout(int roundNo, double timeout)
{
    round = roundNo;
    roundTimeout = timeout;
}

void TKO_RoundView::SetRoundStartMessage(bool isActive, const QString& message)
{
    overlay->setVisible(isActive);
    localizationService->LocalizeText(roundText, message, false);
}

void TKO_RoundView::StartRound()
{
    roundTimeout = -1;
    SetRoundStartMessage(false, {});
}

void TKO_RoundView::UpdateInternal(double deltaTime)
{
    if (roundTimeout <= 0)
        return;
    SetRoundStartMessage(
        true,
        TKO_TableRules::RoundMessage(startinLocaliseMsg, round, roundLocaliseMsg, roundTimeout, secondlocaliseMsg));
    roundTimeout -= deltaTime;
    if (roundTimeout <= 0)
        StartRound();
}

void TKO_RoundMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    view->Reset();
    Listen(gameSignals->OnRoundStarted, &TKO_RoundMediator::OnRoundStarted);
}

void TKO_RoundMediator::OnRoundStarted()
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    if (!table || gameModel->GameStatus() != TKO_GameStatus::ROUND_STARTED) {
        view->Reset();
        return;
    }
    double seconds = appModel->ServerTime.GetTimeSpan(table->timeout);
    MVK_Debug::LogFormat("<TKO_RoundMediator/OnRoundStarted> RoundStartTimeout: {0}", seconds);
    seconds = std::max(seconds, 0.0);
    // The clip ends on the round's start.
    audioService->PlaySFX(TKO_AudioConstants::ROUND_START, TKO_TableRules::CountdownClip - seconds);
    view->SetRoundStartTimeout(table->roundNo, seconds);
    TKO_TableVo* current = gameModel->CurrentTable();
    for (auto seat = tableModel->Seats.begin(); seat != tableModel->Seats.end(); ++seat)
        if (const TKO_TablePlayerVo* player = seat.value() ? current->GetPlayer(seat.key()) : nullptr)
            seat.value()->SetPoints(player->totalScore);
}

} // namespace ostrel::callbreak

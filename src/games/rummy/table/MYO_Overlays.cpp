#include "games/rummy/table/MYO_Overlays.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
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

void MYO_MatchingView::OnStart()
{
    MVK_EventView::OnStart();
    matchProgessLocaliseMsg = localizationService->GetText("MYO_Gameplay_012");
    secondsLocaliseMsg = localizationService->GetText("MYO_Gameplay_015");
    pleasewaitMsg = localizationService->GetText("MYO_Gameplay_013");
}

void MYO_MatchingView::OnEnable()
{
    MVK_EventView::OnEnable();
    SetUpdating(true);
    Listen(appSignals->UpdateInternal, &MYO_MatchingView::UpdateInternal);
}

void MYO_MatchingView::OnDisable()
{
    MVK_EventView::OnDisable();
    StopListening(appSignals->UpdateInternal);
}

void MYO_MatchingView::OnUpdate(double deltaTime)
{
    if (isShowing || matchingTimeout > 0)
        UpdateInternal(deltaTime);
}

void MYO_MatchingView::SetTableInfo(const QString& tableInfo)
{
    localizationService->LocalizeText(tableInfoText, tableInfo, false);
}

void MYO_MatchingView::SetMatchingMessage(bool isActive, const QString& message)
{
    SetActiveLayout(isActive);
    localizationService->LocalizeText(matchingText, message, false);
}

void MYO_MatchingView::SetActiveLayout(bool active)
{
    isShowing = active;
    matchingCanvas->setVisible(active);
}

void MYO_MatchingView::StopMatching()
{
    matchingTimeout = -1;
    SetMatchingMessage(false, {});
}

void MYO_MatchingView::UpdateInternal(double seconds)
{
    if (matchingTimeout <= 0)
        return;
    matchingTimeout -= seconds;
    SetMatchingMessage(true,
                       Format("{0}\n{1} {2}", matchProgessLocaliseMsg,
                              localizationService->LocalizeNumber(QString::number(std::ceil(matchingTimeout))),
                              secondsLocaliseMsg));
    if (matchingTimeout <= 0) {
        matchingTimeout = 0;
        SetMatchingMessage(true, pleasewaitMsg);
    }
}

void MYO_MatchingMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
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

void MYO_RoundView::OnStart()
{
    MVK_EventView::OnStart();
    newGameMsg = localizationService->GetText("MYO_Gameplay_014");
    secondsMsg = localizationService->GetText("MYO_Gameplay_016");
}

void MYO_RoundView::OnEnable()
{
    MVK_EventView::OnEnable();
    SetUpdating(true);
    Listen(appSignals->UpdateInternal, &MYO_RoundView::UpdateInternal);
}

void MYO_RoundView::OnDisable()
{
    MVK_EventView::OnDisable();
    StopListening(appSignals->UpdateInternal);
}

void MYO_RoundView::SetRoundStartTimeout(double seconds)
{
    countdown.SetCue(RoundStartClip,
                     [this](double seek) { audioService->PlaySFX(MYO_AudioConstants::ROUND_START, seek); });
    countdown.Start(seconds);
}

void MYO_RoundView::SetRoundStartMessage(bool active, const QString& message)
{
    roundCanvas->setVisible(active);
    localizationService->LocalizeText(roundText, message, false);
}

void MYO_RoundView::Reset()
{
    countdown.Stop();
    SetRoundStartMessage(false, {});
}

void MYO_RoundView::UpdateInternal(double seconds)
{
    if (!countdown.IsRunning())
        return;
    const int shown = countdown.ShownSeconds();
    if (countdown.Advance(seconds)) {
        Reset();
        return;
    }
    SetRoundStartMessage(
        true,
        Format("{0} {1} {2}", newGameMsg, localizationService->LocalizeNumber(QString::number(shown)), secondsMsg));
}

void MYO_RoundMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    view->Reset();
    Listen(gameSignals->OnRoundStarted, &MYO_RoundMediator::OnRoundStarted);
}

void MYO_RoundMediator::OnRoundStarted()
{
    if (gameModel->GameStatus != MYO_GameStatus::ROUND_STARTED || !gameModel->CurrentTable) {
        view->Reset();
        return;
    }
    const double seconds = appModel->ServerTime.GetTimeSpan(gameModel->CurrentTable->timeout);
    Log("OnRoundStarted", "RoundStartTimeout: {0}", seconds);
    view->SetRoundStartTimeout(std::max(seconds, 0.0));
}

} // namespace ostrel::rummy

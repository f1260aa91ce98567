#include "games/ludo/hud/KDO_GameplayScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/ludo/lobby/KDO_LobbyModes.h"
#include "platform/text/Format.h"
#include "ui/theme/Theme.h"

namespace ostrel::ludo {
namespace {

/// Milliseconds.
constexpr int UnstablePing = 150;
const QColor LightPingColor(0x3BA0F3U);

} // namespace

void KDO_GameplayScreenView::OnCreate()
{
    ListenToClick(backButton->Clicked, BackClick);
    ListenToClick(reportButton->Clicked, ReportButtonClick);
    ListenToClick(settingsButton->Clicked, [this] { settingsPanel->setVisible(true); });
    for (const auto& close : settingsCloseButtons)
        ListenToClick(close->Clicked, &KDO_GameplayScreenView::HideSettingClick);
    Listen(appSignals->GetPingInfo, &KDO_GameplayScreenView::OnPingDetection);
}

void KDO_GameplayScreenView::OnDisable()
{
    audioService->StopMusic();
}

void KDO_GameplayScreenView::SetMode(KDO_GameMode gameMode)
{
    const QString title = Format("{0} {1}", localizationService->GetText(ModeKey(gameMode)),
                                 localizationService->GetText("KDO_Gameplay_005"));
    localizationService->LocalizeText(modeTitleText, title, false);
}

void KDO_GameplayScreenView::SetRoundDetails(int currentRound, int totalRounds)
{
    roundDetailsObject->setVisible(true);
    roundDetailsText->SetText(Format("{0}/{1}", currentRound, totalRounds));
}

void KDO_GameplayScreenView::IsModeChanged(bool isDarkMode)
{
    setProperty("dark", isDarkMode);
    pingText->SetColor(isDarkMode ? Qt::white : LightPingColor);
}

void KDO_GameplayScreenView::DisableReportButton()
{
    reportButton->SetInteractable(false);
    reportSentObject->setVisible(true);
}

void KDO_GameplayScreenView::OnPingDetection(bool /*isConnected*/, int pingValue)
{
    const bool isStable = pingValue > 0 && pingValue < UnstablePing;
    const QString verdict = localizationService->GetText(isStable ? "KDO_Hud_501" : "KDO_Hud_502");
    pingText->SetColor(isStable ? Theme::Success : Theme::Danger);
    localizationService->LocalizeText(pingText, Format("{0} ({1}ms)", verdict, pingValue), false);
}

} // namespace ostrel::ludo

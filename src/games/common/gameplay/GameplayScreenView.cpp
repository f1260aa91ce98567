/*
 * Forwards the back button, opens the settings, stops the music on disable, and hands the mode to
 * template and settings.
 */
#include "games/common/gameplay/GameplayScreenView.h"

#include "core/services/MVK_IAudioService.h"

namespace ostrel::games {
namespace {

const QColor LightPingColor(0x3BA0F3U);

} // namespace

void GameplayScreenView::OnCreate()
{
    ListenToClick(backButton->Clicked, BackClick);
    ListenToClick(settingsButton->Clicked, [this] { settings->Open(); });
}

void GameplayScreenView::OnDisable()
{
    audioService->StopMusic();
}

void GameplayScreenView::IsModeChanged(bool isDarkMode)
{
    // Set through the property, so that darkChanged is emitted when the value changes.
    setProperty("dark", isDarkMode);
    settings->SetPingColor(isDarkMode ? Qt::white : LightPingColor);
}

} // namespace ostrel::games

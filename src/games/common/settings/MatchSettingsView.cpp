/*
 * Connects the settings panel's switches to the audio service and judges the connection on the
 * ping label. The switches take their state from the service before they are listened to, and from
 * then on a turn goes straight back to it. The dark look goes out through ModeChanged instead.
 */
#include "games/common/settings/MatchSettingsView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "ui/theme/Theme.h"

namespace ostrel::games {
namespace {

/// Milliseconds.
constexpr int UnstablePing = 150;

} // namespace

void MatchSettingsView::OnCreate()
{
    for (const auto& close : settingsCloseButtons)
        ListenToClick(close->Clicked, &MatchSettingsView::Close);
    soundToggle->SetOnWithoutNotify(audioService->IsSoundOn());
    vibrationToggle->SetOnWithoutNotify(audioService->IsVibrationOn());
    Listen(soundToggle->ValueChanged, [this](bool isOn) {
        // Stored before the click plays, so the click already falls under the new setting.
        audioService->SetSoundOn(isOn);
        if (clicksAfterSwitch)
            PlayClickSound();
    });
    Listen(vibrationToggle->ValueChanged, [this](bool isOn) {
        audioService->SetVibrationOn(isOn);
        if (clicksAfterSwitch)
            PlayClickSound();
    });
    if (modeToggle)
        Listen(modeToggle->ValueChanged, [this](bool isDarkMode) { ModeChanged.Dispatch(isDarkMode); });
    // OnPingDetection uses the label unchecked, so it is connected only where there is one.
    if (pingText) {
        pingText->SetColor(pingColor);
        Listen(appSignals->GetPingInfo, &MatchSettingsView::OnPingDetection);
    }
}

void MatchSettingsView::ShowMode(bool isDarkMode)
{
    if (modeToggle)
        modeToggle->SetOnWithoutNotify(isDarkMode);
}

void MatchSettingsView::SetPingColor(const QColor& color)
{
    // Kept even without a label, and applied by OnCreate if the call comes earlier.
    pingColor = color;
    if (pingText)
        pingText->SetColor(color);
}

void MatchSettingsView::OnPingDetection(bool /*isConnected*/, int pingValue)
{
    // 1 to 149 is stable; 150 is not, and neither is 0 or a negative value.
    const bool isStable = pingValue > 0 && pingValue < UnstablePing;
    const QString verdict = localizationService->GetText(isStable ? "Match_501" : "Match_502");
    pingText->SetColor(isStable ? Theme::Success : Theme::Danger);
    localizationService->LocalizeText(pingText, Format("{0} ({1}ms)", verdict, pingValue), false);
}

} // namespace ostrel::games

#include "games/megatournament/hud/MT_GameplayScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::megatournament {
namespace {

const QColor LightPingColor(0x3BA0F3U);

} // namespace

void MT_GameplayScreenView::OnCreate()
{
    ListenToClick(backButton->Clicked, BackClick);
    ListenToClick(settingButton->Clicked, [this] { settings->Open(); });
}

void MT_GameplayScreenView::OnDisable()
{
    audioService->StopMusic();
}

void MT_GameplayScreenView::IsModeChanged(bool isDarkMode)
{
    setProperty("dark", isDarkMode);
    settings->SetPingColor(isDarkMode ? Qt::white : LightPingColor);
}

void MT_GameplayScreenView::SetMegaBonus(const QString& score, const QString& remainingMoves,
                                         const QString& maxScorePerMove)
{
    const auto& texts = *localizationService;
    megaBonusText->SetPlainText(texts.GetText("MT_GamePlay_005") + " " + texts.LocalizeNumber(score) + " "
                                + texts.GetText("MT_GamePlay_006"));
    remainingMovesText->SetPlainText(remainingMoves);
    pointsPerMoveText->SetPlainText(maxScorePerMove);
    megaBonusPopup->setVisible(true);
}

} // namespace ostrel::megatournament

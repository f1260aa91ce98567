/*
 * Fills the bar of the gameplay screen with the mode's title, the round counter and the state of
 * the report button.
 */
#include "games/ludo/hud/KDO_GameplayScreenView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/ludo/match/KDO_LobbyModes.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

void KDO_GameplayScreenView::OnCreate()
{
    GameplayScreenView::OnCreate();
    ListenToClick(reportButton->Clicked, ReportButtonClick);
}

void KDO_GameplayScreenView::SetMode(KDO_GameMode gameMode)
{
    const QString title = Format("{0} {1}", localizationService->GetText(ModeKey(gameMode)),
                                 localizationService->GetText("KDO_Gameplay_005"));
    localizationService->LocalizeText(modeTitleText, title, false);
}

// Also reveals the counter, which nothing in this class hides again. Round 2 of 5 reads "2/5".
void KDO_GameplayScreenView::SetRoundDetails(int currentRound, int totalRounds)
{
    roundDetailsObject->setVisible(true);
    roundDetailsText->SetText(Format("{0}/{1}", currentRound, totalRounds));
}

// Works one way: no method here enables the button again.
void KDO_GameplayScreenView::DisableReportButton()
{
    reportButton->SetInteractable(false);
    reportSentObject->setVisible(true);
}

} // namespace ostrel::ludo

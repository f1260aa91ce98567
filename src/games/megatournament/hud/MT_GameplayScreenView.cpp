/*
 * Fills the bonus popup and then shows it, so that it never appears with old texts.
 */
#include "games/megatournament/hud/MT_GameplayScreenView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::megatournament {

void MT_GameplayScreenView::SetMegaBonus(const QString& score, const QString& remainingMoves,
                                         const QString& maxScorePerMove)
{
    // The score goes between two translated texts: "50" gives the first text, a space, the
    // localised 50, a space and the second text.
    const auto& texts = *localizationService;
    megaBonusText->SetPlainText(texts.GetText("MT_GamePlay_005") + " " + texts.LocalizeNumber(score) + " "
                                + texts.GetText("MT_GamePlay_006"));
    remainingMovesText->SetPlainText(remainingMoves);
    pointsPerMoveText->SetPlainText(maxScorePerMove);
    megaBonusPopup->setVisible(true);
}

} // namespace ostrel::megatournament

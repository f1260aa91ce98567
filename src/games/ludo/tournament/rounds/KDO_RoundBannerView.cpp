/*
 * Fills the banner's two labels and hands the round and step count to the template through
 * properties.
 */
#include "games/ludo/tournament/rounds/KDO_RoundBannerView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {
namespace {
/// More do not fit in a row.
constexpr int MostSteps = 10;
} // namespace

void KDO_RoundBannerView::Show(const QString& tournamentName, const QString& roundKey, int roundNo, int totalRounds)
{
    tournamentNameText->SetPlainText(tournamentName);
    if (roundNo <= 0 || totalRounds <= 0)
        return;
    const auto& texts = localizationService;
    texts->LocalizeText(
        roundText,
        Format("{0} {1}{2}{3}", texts->GetText(roundKey), roundNo, texts->GetText("Symbol_010"), totalRounds), false);
    round = roundNo;
    // Ten rounds give ten steps, but eleven give 0, and the text alone then tells the total.
    steps = totalRounds <= MostSteps ? totalRounds : 0;
    // Both properties share this signal, so it follows both assignments.
    Q_EMIT roundChanged();
}

} // namespace ostrel::ludo

/*
 * Fills a standings row from one Standing; each call sets every visibility, text and colour anew,
 * so a row can be reused for another player without traces of the last.
 */
#include "games/common/results/ResultPlayerData.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"

namespace ostrel::games {

void ResultPlayerData::Show(const Standing& standing)
{
    setVisible(true);
    PlayerName->SetPlainText(standing.name);
    PlayerProfilePic->SetSource(standing.avatar);
    TotalScore->setVisible(standing.score.has_value());
    // A missing score clears the text as well as hiding the label.
    TotalScore->SetPlainText(standing.score.value_or(QString()));
    // The server's amount as it sends it.
    TotalWinnings->SetText(ToCurrency(standing.isWinner ? standing.winAmount : QStringLiteral("0")));
    LeadingPlayerStrip->setVisible(standing.isWinner);
    WinnerTag->setVisible(standing.isWinner);
    for (Label* label : {PlayerName, TotalScore, TotalWinnings})
        label->SetColor(standing.isWinner ? Qt::black : Qt::white);
}

} // namespace ostrel::games

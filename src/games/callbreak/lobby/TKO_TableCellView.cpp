/*
 * Writes a table type's fee, prize and rounds on its lobby cell, each through the localization
 * service.
 */
#include "games/callbreak/lobby/TKO_TableCellView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::callbreak {

void TKO_TableCellView::FillTable()
{
    const TKO_TableTypeVo& table = TableTypeVo;
    // Only an amount of "0" is passed as free; "0.00" goes in as a fee.
    localizationService->LocalizeText(joinAmountText, JoinText(table.IsFreeTable(), table.amount), false);
    localizationService->LocalizeText(winAmountText, AmountText(LocalCurrency(table.winnings), "Lobby_003"), false);
    // The number becomes localized digits first, and is then set into its text.
    const QString rounds = localizationService->LocalizeNumber(QString::number(table.totalRounds));
    localizationService->LocalizeText(numberOfRoundsText, AmountText(rounds, "TKO_Lobby_001"), false);
}

} // namespace ostrel::callbreak

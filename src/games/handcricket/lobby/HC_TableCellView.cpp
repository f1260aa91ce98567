/*
 * Fills a table cell's labels from the table type that it holds.
 */
#include "games/handcricket/lobby/HC_TableCellView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::handcricket {

namespace {

/// Two players at every table.
const QString PlayersAtTable = "2";

} // namespace

void HC_TableCellView::FillTable()
{
    const HC_TableTypeVo& table = TableTypeVo;
    localizationService->LocalizeText(joinAmountText, JoinText(table.IsFreeTable(), table.amount), false);
    localizationService->LocalizeText(winAmountText, LocalCurrency(table.winnings), false);
    // Unlike the number of players below, this text skips LocalizeNumber and appears exactly as it
    // was sent.
    wicketsCountText->SetPlainText(table.wickets);
    numberOfPlayersText->SetPlainText(localizationService->LocalizeNumber(PlayersAtTable));
}

} // namespace ostrel::handcricket

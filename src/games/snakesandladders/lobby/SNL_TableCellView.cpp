/*
 * Fills a lobby cell's labels from its table type.
 */
#include "games/snakesandladders/lobby/SNL_TableCellView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::snakesandladders {

void SNL_TableCellView::FillTable()
{
    const SNL_TableTypeVo& table = TableTypeVo;
    localizationService->LocalizeText(joinAmountText, JoinText(table.IsFreeTable(), table.amount), false);
    // The prize for two; a free table gives its single prize here.
    fromWinAmountText->SetText(table.GetWinAmount(2));
    toTitleTextObj->setVisible(table.HasPrizeRange());
    toWinAmountText->setVisible(table.HasPrizeRange());
    // Without a range the label is hidden and its old text stays, so visibility must be set on
    // every fill.
    if (table.HasPrizeRange())
        toWinAmountText->SetText(table.GetWinAmount(table.maxPlayer));
    numberOfPlayersText->SetPlainText(table.NumberOfPlayersText());
}

} // namespace ostrel::snakesandladders

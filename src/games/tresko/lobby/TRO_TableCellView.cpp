/*
 * Sets up a lobby cell for one table type and, when FillTable runs, writes its join, boot and pot
 * limit amounts into the three labels.
 */
#include "games/tresko/lobby/TRO_TableCellView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::tresko {

TRO_TableCellView::TRO_TableCellView(QQuickItem* parent)
    : TableTypeCellView(parent)
{
    // Assigned in the body because a base class's member cannot stand in this constructor's
    // initializer list.
    onlinePlayersFormat = ONLINE_PLAYERS_TEXT_FORMAT;
}

void TRO_TableCellView::FillTable()
{
    const TRO_TableTypeVo& table = TableTypeVo;
    localizationService->LocalizeText(joinAmountText, JoinText(false, table.minJoinAmount), false);
    localizationService->LocalizeText(betAmountText, AmountText(LocalCurrency(table.initialBetAmount), "TRO_Lobby_001"),
                                      false);
    localizationService->LocalizeText(potLimitAmountText, AmountText(LocalCurrency(table.potLimit), "TRO_Lobby_002"),
                                      false);
}

} // namespace ostrel::tresko

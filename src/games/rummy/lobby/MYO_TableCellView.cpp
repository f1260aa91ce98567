/*
 * Writes a table type's entry fee, point value and player count into the labels of its lobby cell.
 */
#include "games/rummy/lobby/MYO_TableCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::rummy {

MYO_TableCellView::MYO_TableCellView(QQuickItem* parent)
    : TableTypeCellView(parent)
{
    onlinePlayersFormat = ONLINE_PLAYERS_TEXT_FORMAT;
}

void MYO_TableCellView::FillTable()
{
    const MYO_TableTypeVo& table = TableTypeVo;
    // The amount becomes currency text first and is localized after that; the label then shows the
    // heading, two spaces and this fee.
    const QString fee = localizationService->LocalizeNumber(ToCurrency(table.EntryFee()));
    localizationService->LocalizeText(entryFeeText, Format("{0}  {1}", localizationService->GetText("Lobby_005"), fee),
                                      false);
    pointValueText->SetPlainText(ToCurrency(table.pointValue));
    numberOfPlayersText->SetPlainText(table.PlayerCount());
}

} // namespace ostrel::rummy

/*
 * Turns one history entry from JSON into a row's time, table, fee and result. The entry is read
 * once into a record that the cell keeps, and the labels are written from that record.
 */
#include "games/common/tables/SeatedGameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"

namespace ostrel::games {

namespace {

// Won and lost amounts are pure green and pure red, as every seated game's row shows them.
const QColor Won(0, 255, 0);
const QColor Lost(255, 0, 0);

} // namespace

void SeatedGameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("roomSize", roomSize)("winLoseAmount", winLoseAmount);
    f("outcome", outcome)("totalScore", totalScore)("startedAt", startedAt)("createdAt", createdAt);
}

void SeatedGameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<SeatedGameHistoryCellVo>(entry);
    // Refreshing needs only the kept record, so the row can be drawn again without its entry.
    RefreshCellView();
}

void SeatedGameHistoryCellView::RefreshCellView()
{
    const SeatedGameHistoryCellVo& game = gameHistoryCellVo;
    dateTimeText->SetText(ToLocalDateTime(game.createdAt, "\n"));
    SetTableText(game);
    joinFeeText->SetText(ToCurrency(game.joinFee));
    winAmountText->SetText(ToCurrency(game.winLoseAmount));
    // Any outcome other than "won" shows in red, an empty one included.
    winAmountText->SetColor(game.IsWon() ? Won : Lost);
}

void SeatedGameHistoryCellView::SetTableText(const SeatedGameHistoryCellVo& game)
{
    // Plain text, so that an id with markup characters shows as it is.
    tableIdText->SetPlainText(game.tableId);
}

} // namespace ostrel::games

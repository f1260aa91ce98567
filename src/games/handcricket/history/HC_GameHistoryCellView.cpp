/*
 * Parses one entry of the game history and fills the labels of its row.
 */
#include "games/handcricket/history/HC_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "ui/theme/Theme.h"

namespace ostrel::handcricket {

void HC_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("winLoseAmount", winLoseAmount)("outcome", outcome);
    // The total score and the start time are read too, though RefreshCellView shows neither.
    f("totalScore", totalScore)("startedAt", startedAt)("createdAt", createdAt);
}

void HC_GameHistoryCellView::Initialize(const Json& entry)
{
    // Stored before the refresh, because RefreshCellView takes no argument and reads this member
    // alone.
    gameHistoryCellVo = FromJsonValue<HC_GameHistoryCellVo>(entry);
    RefreshCellView();
}

void HC_GameHistoryCellView::RefreshCellView()
{
    const HC_GameHistoryCellVo& game = gameHistoryCellVo;
    dateTimeText->SetText(ToLocalDateTime(game.createdAt, "\n"));
    tableIdText->SetPlainText(game.tableId);
    joinFeeText->SetText(ToCurrency(game.joinFee));
    winAmountText->SetText(ToCurrency(game.winLoseAmount));
    // The colour follows IsWon, not the sign of the amount.
    winAmountText->SetColor(game.IsWon() ? Theme::Success : Theme::Danger);
}

} // namespace ostrel::handcricket

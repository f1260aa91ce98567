#include "games/common/tables/SeatedGameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "ui/theme/Theme.h"

namespace ostrel::games {

void SeatedGameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("roomSize", roomSize)("winLoseAmount", winLoseAmount);
    f("outcome", outcome)("totalScore", totalScore)("startedAt", startedAt)("createdAt", createdAt);
}

void SeatedGameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<SeatedGameHistoryCellVo>(entry);
    RefreshCellView();
}

void SeatedGameHistoryCellView::RefreshCellView()
{
    const SeatedGameHistoryCellVo& game = gameHistoryCellVo;
    dateTimeText->SetText(ToLocalDateTime(game.createdAt, "\n"));
    SetTableText(game);
    joinFeeText->SetText(ToCurrency(game.joinFee));
    winAmountText->SetText(ToCurrency(game.winLoseAmount));
    winAmountText->SetColor(game.IsWon() ? Theme::Success : Theme::Danger);
}

void SeatedGameHistoryCellView::SetTableText(const SeatedGameHistoryCellVo& game)
{
    tableIdText->SetPlainText(game.tableId);
}

} // namespace ostrel::games

#include "games/snakesandladders/history/SNL_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/theme/Theme.h"

namespace ostrel::snakesandladders {

void SNL_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("roomSize", roomSize)("winLoseAmount", winLoseAmount);
    f("outcome", outcome)("totalScore", totalScore)("startedAt", startedAt)("createdAt", createdAt);
}

void SNL_GameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<SNL_GameHistoryCellVo>(entry);
    RefreshCellView();
}

void SNL_GameHistoryCellView::RefreshCellView()
{
    const SNL_GameHistoryCellVo& game = gameHistoryCellVo;
    const QString players = Format(localizationService->GetText("Lobby_504"), game.roomSize);
    dateTimeText->SetText(ToLocalDateTime(game.createdAt, "\n"));
    // The table id is the server's text, so it is escaped before it goes into markup.
    tableIdText->SetText(
        Format("<color=white>{0}</color>\n<size=28>{1}</size>", Markup::Escape(game.tableId), Markup::Escape(players)));
    joinFeeText->SetText(ToCurrency(game.joinFee));
    winAmountText->SetText(ToCurrency(game.winLoseAmount));
    winAmountText->SetColor(game.IsWon() ? Theme::Success : Theme::Danger);
}

} // namespace ostrel::snakesandladders

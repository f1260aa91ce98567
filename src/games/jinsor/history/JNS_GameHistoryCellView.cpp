/*
 * Turns one JSON history entry into the four rich-text labels of a row. Initialize parses and
 * keeps the record, and RefreshCellView rebuilds every label from that kept copy, so it can run
 * again without the JSON.
 */
#include "games/jinsor/history/JNS_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "ui/theme/Theme.h"

namespace ostrel::jinsor {

void JNS_GameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<JNS_GameHistoryCellVo>(entry);
    RefreshCellView();
}

void JNS_GameHistoryCellView::RefreshCellView()
{
    const JNS_GameHistoryCellVo& round = gameHistoryCellVo;
    // Picks only the colour of the amount: 0 is drawn red, anything above it green.
    const bool cashedOut = round.cashoutAmount > 0;
    dateTimeText->SetText(ToLocalDateTime(round.createdAt, "\n"));
    roundText->SetText(Format("{0}\n<size=26><color=white>{1}</color> {2}x</size>", round.roundNo,
                              localizationService->GetText("GameHistory_522"), ToText(Widen(round.crashValue))));
    betAmountText->SetText(ToCurrency(round.betAmount));
    // Placeholders go by argument number, not by position: the colour, {2}, is used first.
    cashoutText->SetText(Format("<color={2}>{0}</color>\n<size=26><color=white>{1}</color> {3}x</size>",
                                ToCurrency(round.cashoutAmount), localizationService->GetText("GameHistory_523"),
                                cashedOut ? "green" : "red", ToText(Widen(round.multiplierValue))));
}

} // namespace ostrel::jinsor

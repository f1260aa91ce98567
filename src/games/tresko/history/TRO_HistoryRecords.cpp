/*
 * Turns history records into the texts their rows show. A game's entry gives both its row and the
 * popup's request, and the popup takes its heading from the row's texts so the two agree. Amounts
 * arrive as strings and pass through ToFloat before they are formatted or added.
 */
#include "games/tresko/history/TRO_HistoryRecords.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::tresko {

TRO_GameHistoryRowTexts GameHistoryRowTexts(const TRO_GameHistoryCellVo& entry)
{
    const QString id = Markup::Escape(entry.tableId);
    const QString type = entry.tableType.GetTableTypeName();
    // The values fill the struct by position, so their order must follow its fields; the last is
    // the heading, which differs from the table's text only in colour.
    return {
        ToLocalDateTime(entry.createdAt, "\n"),
        Format("<color=white>{0}</color>\n<size=28>{1}</size>", id, type),
        ToCurrency(ToFloat(entry.startAmount)),
        ToCurrency(ToFloat(entry.endAmount)),
        Format("<color=#81AAEC>{0}</color>\n<size=28>{1}</size>", id, type),
    };
}

TRO_RoundHistoryPopupVo::TRO_RoundHistoryPopupVo()
    : games::RoundHistoryPopupVo(TRO_PanelConstants::TRO_PopupNames::ROUND_HISTORY_POPUP)
{
}

TRO_RoundHistoryPopupVo RoundHistoryPopupOf(const TRO_GameHistoryCellVo& entry)
{
    TRO_RoundHistoryPopupVo popup;
    popup.TableID = entry.tableId;
    popup.TableType = GameHistoryRowTexts(entry).heading;
    popup.DateAndTime = entry.createdAt;
    popup.StartAmount = entry.startAmount;
    popup.EndAmount = entry.endAmount;
    return popup;
}

TRO_RoundHistoryRowTexts RoundHistoryRowTexts(const TRO_RoundHistoryPlayerInfoVo& player, bool isMe,
                                              const QString& youText)
{
    const auto colored = [](const QString& amount, const QString& color) {
        return Format("<color={1}>{0}</color>", amount, color);
    };
    const float winLoss = ToFloat(player.winLossAmount);
    const float bet = ToFloat(player.betAmount);
    TRO_RoundHistoryRowTexts texts;
    // Left unescaped because the row shows it with SetPlainText; the status below goes into markup
    // and is escaped.
    texts.name = isMe ? youText : player.username;
    texts.lastState = Format("<color=#FFEF00>{0}</color>", Markup::Escape(player.status));
    texts.amount = colored(ToCurrency(ToFloat(player.playerAmount)), "#FFEF00");
    texts.winLossAmount = colored(ToCurrency(winLoss), GetwinLossColor(winLoss));
    texts.betAmount = colored(ToCurrency(bet), "#FFEF00");
    // The net result plus the stake gives what came back: a bet of 50 with a net 120 shows 170,
    // and a bet of 50 lost whole shows 0.
    texts.winAmount = colored(ToCurrency(winLoss + bet), "#FFEF00");
    texts.category = player.playerCardsInfo ? player.playerCardsInfo->category : QString();
    texts.isWinner = player.IsWinner();
    return texts;
}

QString RoundNumberText(const QString& roundWord, int roundNo)
{
    return Format("{0} {1}", roundWord, roundNo);
}

QString GetwinLossColor(float amount)
{
    // Exactly 0 falls through both tests and is white.
    if (amount > 0)
        return TRO_CountColors::Up;
    return amount < 0 ? TRO_CountColors::Down : "white";
}

} // namespace ostrel::tresko

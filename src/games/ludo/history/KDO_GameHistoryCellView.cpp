/*
 * Fills one cell of the game history. Initialize parses the JSON entry into a record that the view
 * keeps, and RefreshCellView writes the labels from that record, so it can run again without the
 * JSON.
 */
#include "games/ludo/history/KDO_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/theme/Theme.h"

#include <QHash>

namespace ostrel::ludo {

void KDO_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("gameType", gameType)("outcome", outcome);
    f("winLoseAmount", winLoseAmount)("roomSize", roomSize)("createdAt", createdAt);
}

void KDO_GameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<KDO_GameHistoryCellVo>(entry);
    RefreshCellView();
}

namespace {

/// A mode that the game knows is named in the player's language; another as the server writes it. The history is
/// shown outside the game, without the game's own texts.
QString ModeName(const MVK_ILocalizationService& texts, const KDO_GameHistoryCellVo& game)
{
    static const QHash<QString, QString> keys{{"classic", "GameHistory_524"},
                                              {"quick", "GameHistory_525"},
                                              {"tournament", "GameHistory_526"},
                                              {"furious4", "GameHistory_527"}};
    // A mode that is not in the table gives an empty key, which selects the fallback: "ranked"
    // would be shown as "Ranked".
    const QString key = keys.value(game.gameType);
    // Escaped because the name goes into a label with markup, where a tag in the server's text
    // would otherwise be read as formatting.
    return Markup::Escape(key.isEmpty() ? game.GameType() : texts.GetText(key));
}

} // namespace

void KDO_GameHistoryCellView::RefreshCellView()
{
    const KDO_GameHistoryCellVo& game = gameHistoryCellVo;
    const QString players = Format(localizationService->GetText("Lobby_504"), game.roomSize);
    // The fee arrives as text and has to be a number for the test below; a fee of zero or less is
    // shown as a text instead of an amount.
    const double fee = ToDouble(game.joinFee);
    dateTimeText->SetText(ToLocalDateTime(game.createdAt, "\n"));
    // The table id stands on the first line in white, with the mode and, in brackets, the number
    // of players in smaller type below.
    tableIdText->SetText(Format("<color=white>{0}</color>\n<size=28>{1} ({2})</size>", Markup::Escape(game.tableId),
                                ModeName(*localizationService, game), players));
    entryAmountText->SetText(fee > 0 ? ToCurrency(fee) : localizationService->GetText("Lobby_505"));
    winOrLossText->SetText(ToCurrency(game.winLoseAmount));
    // The outcome alone decides the colour, not the sign of the amount: whatever is not "won" gets
    // the danger colour.
    winOrLossText->SetColor(game.IsWon() ? Theme::Success : Theme::Danger);
}

} // namespace ostrel::ludo

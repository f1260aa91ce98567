/*
 * Shows one table as a row of the lobby's list, with its mode tag, entry fee, prizes and players.
 * Initialize stores the table and RefreshCellView redraws everything from that copy, so a recycled
 * row keeps nothing of its former table.
 */
#include "games/ludo/lobby/KDO_LobbyTableCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/ludo/match/KDO_LobbyModes.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {
namespace {

constexpr double UsedUpOpacity = 0.5;

struct Tag {
    QString key;
    QColor color;
    QString icon;
};

// Compares names without regard to case, so "QUICK" and "quick" get the same tag. Any other type
// gets an empty key, white and the dice icon.
Tag TagOf(const QString& tableType)
{
    using enum KDO_TableType;
    const auto is = [&](KDO_TableType mode) { return tableType.compare(NameOf(mode), Qt::CaseInsensitive) == 0; };
    if (is(Classic))
        return {ModeKey(Classic), QColor(0, 195, 7), "crown"};
    if (is(Quick))
        return {ModeKey(Quick), QColor(254, 168, 0), "zap"};
    if (is(Furious4))
        return {ModeKey(Furious4), QColor(220, 0, 0), "flame"};
    return {{}, Qt::white, "dices"};
}

} // namespace

void KDO_LobbyTableCellView::OnCreate()
{
    ListenToClick(tableButton->Clicked, TableClickEvent);
}

void KDO_LobbyTableCellView::Initialize(const KDO_TableTypeVo& table)
{
    TableTypeVo = table;
    RefreshCellView();
}

void KDO_LobbyTableCellView::RefreshCellView()
{
    const KDO_TableTypeVo& table = TableTypeVo;
    SetTag();
    localizationService->LocalizeText(joinAmountText, JoinText(), false);
    // A smallest prize of zero hides the label, though its text is still set below.
    minWinAmountText->setVisible(table.minWinAmount > 0);
    minWinAmountText->SetText(ToCurrency(table.minWinAmount));
    maxWinAmountText->SetText(ToCurrency(table.maxWinAmount));
    numberOfPlayersText->SetText(PlayersText(table));
    freeGameAvailability->SetTable(table.IsFreeTable());
    // Changes only the look: this method leaves tableButton as it is, and a click still raises
    // TableClickEvent. It follows SetTable so that the answer concerns the new table.
    joinButtonImage->setOpacity(freeGameAvailability->IsUsedUp() ? UsedUpOpacity : 1);
}

void KDO_LobbyTableCellView::SetTag()
{
    const Tag tag = TagOf(TableTypeVo.tableType);
    tagText->SetKey(tag.key);
    tagImage->SetColor(tag.color);
    tagIcon->SetName(tag.icon);
}

QString KDO_LobbyTableCellView::JoinText() const
{
    if (TableTypeVo.IsFreeTable())
        return localizationService->GetText("Lobby_004");
    // The amount becomes a number, then currency text, and only then are its digits localised.
    const QString fee = localizationService->LocalizeNumber(ToCurrency(ToFloat(TableTypeVo.amount)));
    return Format("{0}  {1}", localizationService->GetText("Lobby_005"), fee);
}

} // namespace ostrel::ludo

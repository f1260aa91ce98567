/*
 * Fills the parts that lobby cells of every game share: the line of players online, the free
 * table's look and the texts for fees and prizes. A fill starts in `Initialize`, which asks the
 * derived cell for its table's id, count and free state through virtual methods and ends with that
 * cell's own `FillTable`.
 */
#include "games/common/tablelobby/TableCellView.h"

#include "core/config/MVK_OnlineUsersCount.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tablelobby/TableLobbyRules.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::games {
namespace {

constexpr double UsedUpOpacity = 0.5;
const QColor Online(0x3D, 0xDC, 0x84);
const QColor Nobody(0x9A, 0x94, 0xB8);

} // namespace

void TableCellView::OnCreate()
{
    ListenToClick(tableButton->Clicked, TableClickEvent);
}

void TableCellView::Initialize()
{
    // The mediator's flag and the table may come in either order, and both sides call this. The
    // earlier call returns here and the later one fills the cell.
    if (!IsInjectionsSatisifed || !hasTable)
        return;
    SetOnlineUserCount();
    if (freeGameAvailability) {
        freeGameAvailability->SetTable(IsFreeTable());
        // Full opacity is set back explicitly, since the same cell can be filled again after it
        // was dimmed.
        if (joinButtonImage)
            joinButtonImage->setOpacity(freeGameAvailability->IsUsedUp() ? UsedUpOpacity : 1);
    }
    FillTable();
}

void TableCellView::SetOnlineUserCount()
{
    const MVK_OnlineUsersCount* counts = OnlineUsersCount();
    const bool isShown = counts && counts->isUserCountEnabled;
    numberOfOnlinePlayersText->setVisible(isShown);
    if (onlineDot)
        onlineDot->setVisible(isShown);
    if (!isShown) {
        // Only the height changes; the button keeps its x from the template.
        if (joinButtonRect)
            Transform::SetAnchoredPosition(joinButtonRect, {Transform::AnchoredPosition(joinButtonRect).x(), 0});
        return;
    }
    // A count of "42" with an offset of 5 shows 47; an unreadable count is taken as 0, so the
    // offset alone shows.
    onlinePlayers = WholeCount(UserCount()) + counts->GetTableUserCountOffset(TableTypeId());
    const QString text =
        OnlinePlayersText(onlinePlayersFormat, onlinePlayers, localizationService->GetText("Home_011"));
    localizationService->LocalizeText(numberOfOnlinePlayersText, text, false);
    // The same test as in `OnlinePlayersText`, so the dot and the colour name in the text agree.
    if (onlineDot)
        onlineDot->SetColor(onlinePlayers > 0 ? Online : Nobody);
}

QString TableCellView::JoinText(bool isFree, const QString& amount) const
{
    if (isFree)
        return localizationService->GetText("Lobby_004");
    return Format("{0}  {1}", localizationService->GetText("Lobby_005"), LocalCurrency(amount));
}

QString TableCellView::AmountText(const QString& figure, const QString& captionKey) const
{
    return Format("{0}\n<color={1}><size=30>{2}</size></color>", figure, captionColor,
                  localizationService->GetText(captionKey));
}

QString TableCellView::LocalCurrency(const QString& amount) const
{
    // The amount goes through a number first, so that the currency format decides its decimals,
    // and the digits are localized last.
    return localizationService->LocalizeNumber(ToCurrency(ToFloat(amount)));
}

} // namespace ostrel::games

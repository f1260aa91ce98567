#include "games/tresko/lobby/TRO_TableCellView.h"

#include "core/config/MVK_OnlineUsersCount.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

TRO_TableCellView::TRO_TableCellView(QQuickItem* parent)
    : TableTypeCellView(parent)
{
    onlinePlayersFormat = ONLINE_PLAYERS_TEXT_FORMAT;
}

QString TRO_TableCellView::Amount(const QString& amount, const QString& key) const
{
    return Format(AMOUNT_FORMAT, LocalCurrency(amount), localizationService->GetText(key));
}

void TRO_TableCellView::FillTable()
{
    // Without the online line the join button takes the middle of its column.
    const MVK_OnlineUsersCount* counts = OnlineUsersCount();
    if (!counts || !counts->isUserCountEnabled)
        Transform::SetAnchoredPosition(joinButtonRect, {Transform::AnchoredPosition(joinButtonRect).x(), 0});
    const TRO_TableTypeVo& table = TableTypeVo;
    localizationService->LocalizeText(joinAmountText, JoinText(false, table.minJoinAmount), false);
    localizationService->LocalizeText(betAmountText, Amount(table.initialBetAmount, "TRO_Lobby_001"), false);
    localizationService->LocalizeText(potLimitAmountText, Amount(table.potLimit, "TRO_Lobby_002"), false);
}

} // namespace ostrel::tresko

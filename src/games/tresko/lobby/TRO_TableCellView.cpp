#include "games/tresko/lobby/TRO_TableCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

void TRO_TableCellView::OnCreate()
{
    ListenToClick(tableButton->Clicked, TableClickEvent);
}

void TRO_TableCellView::Initialize(const TRO_TableTypeVo& table)
{
    TableTypeVo = table;
    RefreshCellView();
}

QString TRO_TableCellView::Amount(const QString& amount, const QString& key) const
{
    return Format(AMOUNT_FORMAT, localizationService->LocalizeNumber(ToCurrency(ToFloat(amount))),
                  localizationService->GetText(key));
}

void TRO_TableCellView::RefreshCellView()
{
    if (!IsInjectionsSatisifed)
        return;
    const TRO_TableTypeVo& table = TableTypeVo;
    const MVK_OnlineUsersCount* counts = gameModel->Config ? &gameModel->Config->onlineUsersCount : nullptr;
    const bool showsCount = counts && counts->isUserCountEnabled;
    numberOfOnlinePlayersText->setVisible(showsCount);
    if (!showsCount) {
        Transform::SetAnchoredPosition(joinButtonRect, {Transform::AnchoredPosition(joinButtonRect).x(), 0});
    } else {
        const int online = ParseInt(table.userCount).value_or(0) + counts->GetTableUserCountOffset(table.tableTypeId);
        hasOnlinePlayers = online > 0;
        Q_EMIT onlineChanged();
        localizationService->LocalizeText(numberOfOnlinePlayersText,
                                          Format(ONLINE_PLAYERS_TEXT_FORMAT, hasOnlinePlayers ? "green" : "grey",
                                                 online, localizationService->GetText("Home_011")),
                                          false);
    }
    const QString join = localizationService->LocalizeNumber(ToCurrency(ToFloat(table.minJoinAmount)));
    localizationService->LocalizeText(joinAmountText,
                                      Format("{0}  {1}", localizationService->GetText("Lobby_005"), join), false);
    localizationService->LocalizeText(betAmountText, Amount(table.initialBetAmount, "TRO_Lobby_001"), false);
    localizationService->LocalizeText(potLimitAmountText, Amount(table.potLimit, "TRO_Lobby_002"), false);
}

} // namespace ostrel::tresko

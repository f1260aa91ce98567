#include "games/snakesandladders/lobby/SNL_TableCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tables/SeatedTableRules.h"
#include "platform/text/Format.h"

namespace ostrel::snakesandladders {

namespace {

constexpr double UsedUpOpacity = 0.5;
/// The colour of the cell's figures.
const QString Accent = "#85E4FF";

} // namespace

void SNL_TableCellView::OnCreate()
{
    ListenToClick(tableButton->Clicked, TableClickEvent);
}

void SNL_TableCellView::Initialize(const SNL_TableTypeVo& table)
{
    TableTypeVo = table;
    RefreshCellView();
}

void SNL_TableCellView::RefreshCellView()
{
    const SNL_TableTypeVo& table = TableTypeVo;
    SetOnlineUserCount();
    freeGameAvailability->SetTable(table.IsFreeTable());
    joinButtonImage->setOpacity(freeGameAvailability->IsUsedUp() ? UsedUpOpacity : 1);
    localizationService->LocalizeText(joinAmountText, JoinText(), false);
    fromWinAmountText->SetText(table.GetWinAmount(2));
    toTitleTextObj->setVisible(table.HasPrizeRange());
    toWinAmountText->setVisible(table.HasPrizeRange());
    if (table.HasPrizeRange())
        toWinAmountText->SetText(table.GetWinAmount(table.maxPlayer));
    numberOfPlayersText->SetPlainText(table.NumberOfPlayersText());
}

void SNL_TableCellView::SetOnlineUserCount()
{
    const MVK_OnlineUsersCount& counts = gameModel->Config.onlineUsersCount;
    numberOfOnlinePlayersText->setVisible(counts.isUserCountEnabled);
    if (!counts.isUserCountEnabled)
        return;
    const int count = TableTypeVo.userCount + counts.GetTableUserCountOffset(TableTypeVo.tableTypeId);
    numberOfOnlinePlayersText->SetText(games::OnlineCountText(count, Accent, localizationService->GetText("Home_011")));
}

QString SNL_TableCellView::JoinText() const
{
    if (TableTypeVo.IsFreeTable())
        return localizationService->GetText("Lobby_004");
    const QString fee = localizationService->LocalizeNumber(ToCurrency(ToFloat(TableTypeVo.amount)));
    return Format("{0}  {1}", localizationService->GetText("Lobby_005"), fee);
}

} // namespace ostrel::snakesandladders

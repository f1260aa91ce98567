#include "games/handcricket/lobby/HC_TableCellView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"

namespace ostrel::handcricket {

namespace {

/// Two players at every table.
const QString PlayersAtTable = "2";

} // namespace

void HC_TableCellView::Initialize(const HC_TableTypeVo& table)
{
    TableTypeVo = table;
    hasTable = true;
    games::TableCellView::Initialize();
}

const MVK_OnlineUsersCount* HC_TableCellView::OnlineUsersCount() const
{
    return gameModel->Config ? &gameModel->Config->onlineUsersCount : nullptr;
}

void HC_TableCellView::ReloadTable()
{
    if (!gameModel->Config)
        return;
    for (const HC_TableTypeVo& table : gameModel->Config->tables) {
        if (table.tableTypeId == TableTypeVo.tableTypeId)
            return void(TableTypeVo = table);
    }
}

void HC_TableCellView::FillTable()
{
    const HC_TableTypeVo& table = TableTypeVo;
    localizationService->LocalizeText(joinAmountText, JoinText(table.IsFreeTable(), table.amount), false);
    localizationService->LocalizeText(winAmountText, LocalCurrency(table.winnings), false);
    wicketsCountText->SetPlainText(table.wickets);
    numberOfPlayersText->SetPlainText(localizationService->LocalizeNumber(PlayersAtTable));
}

void HC_TableCellMediator::OnTableClicked()
{
    gameSignals->JoinTable.Dispatch(view->TableTypeVo);
}

} // namespace ostrel::handcricket

#include "games/callbreak/lobby/TKO_TableCellView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"

namespace ostrel::callbreak {

void TKO_TableCellView::Initialize(const TKO_TableTypeVo& table)
{
    TableTypeVo = table;
    hasTable = true;
    games::TableCellView::Initialize();
}

const MVK_OnlineUsersCount* TKO_TableCellView::OnlineUsersCount() const
{
    return gameModel->Config ? &gameModel->Config->onlineUsersCount : nullptr;
}

void TKO_TableCellView::ReloadTable()
{
    if (!gameModel->Config)
        return;
    for (const TKO_TableTypeVo& table : gameModel->Config->tables) {
        if (table.tableTypeId == TableTypeVo.tableTypeId)
            return void(TableTypeVo = table);
    }
}

void TKO_TableCellView::FillTable()
{
    const TKO_TableTypeVo& table = TableTypeVo;
    localizationService->LocalizeText(joinAmountText, JoinText(table.IsFreeTable(), table.amount), false);
    localizationService->LocalizeText(winAmountText, AmountText(LocalCurrency(table.winnings), "Lobby_003"), false);
    const QString rounds = localizationService->LocalizeNumber(QString::number(table.totalRounds));
    localizationService->LocalizeText(numberOfRoundsText, AmountText(rounds, "TKO_Lobby_001"), false);
}

void TKO_TableCellMediator::OnTableClicked()
{
    gameSignals->JoinTable.Dispatch(view->TableTypeVo);
}

} // namespace ostrel::callbreak

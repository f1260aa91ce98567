#include "games/rummy/lobby/MYO_TableCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "platform/text/Format.h"

namespace ostrel::rummy {

void MYO_TableCellView::Initialize(const MYO_TableTypeVo& table)
{
    TableTypeVo = table;
    hasTable = true;
    games::TableCellView::Initialize();
}

const MVK_OnlineUsersCount* MYO_TableCellView::OnlineUsersCount() const
{
    return gameModel->Config ? &gameModel->Config->onlineUsersCount : nullptr;
}

void MYO_TableCellView::ReloadTable()
{
    if (!gameModel->Config)
        return;
    for (const MYO_TableTypeVo& table : gameModel->Config->tables) {
        if (table.tableTypeId == TableTypeVo.tableTypeId)
            return void(TableTypeVo = table);
    }
}

void MYO_TableCellView::FillTable()
{
    const MYO_TableTypeVo& table = TableTypeVo;
    const QString fee = localizationService->LocalizeNumber(ToCurrency(table.EntryFee()));
    localizationService->LocalizeText(entryFeeText, Format("{0}  {1}", localizationService->GetText("Lobby_005"), fee),
                                      false);
    pointValueText->SetPlainText(ToCurrency(table.pointValue));
    numberOfPlayersText->SetPlainText(table.PlayerCount());
}

void MYO_TableCellMediator::OnTableClicked()
{
    gameSignals->JoinTable.Dispatch(view->TableTypeVo);
}

} // namespace ostrel::rummy

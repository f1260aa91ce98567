/*
 * Shows one game-history entry as a row and opens its rounds on request. Initialize reads the JSON
 * into a stored record, and both the labels and the mediator's popup are filled from that record.
 */
#include "games/rummy/history/MYO_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"

namespace ostrel::rummy {

void MYO_GameHistoryCellView::OnCreate()
{
    ListenToClick(viewButton->Clicked, ViewClickAction);
}

void MYO_GameHistoryCellView::Initialize(const Json& entry)
{
    // Stored before the refresh, which takes no argument and can thus redraw the row later without
    // the JSON.
    gameHistoryCellVo = FromJsonValue<MYO_GameHistoryCellVo>(entry);
    RefreshCellView();
}

void MYO_GameHistoryCellView::RefreshCellView()
{
    const MYO_GameHistoryCellVo& game = gameHistoryCellVo;
    dateTimeText->SetText(ToLocalDateTime(game.createdAt, "\n"));
    tableIdText->SetText(game.GetTableText());
    startAmountText->SetText(ToCurrency(ToDouble(game.startAmount)));
    endAmountText->SetText(ToCurrency(ToDouble(game.endAmount)));
}

void MYO_GameHistoryCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ViewClickAction, &MYO_GameHistoryCellMediator::OpenRounds);
}

void MYO_GameHistoryCellMediator::OpenRounds()
{
    const MYO_GameHistoryCellVo& gameHistoryCellVo = view->Entry();
    // The popup gets its own copies of the entry's values, with the amounts as the raw text and
    // not as the currency text shown in the row.
    MYO_RoundHistoryPopupVo popup;
    popup.TableID = gameHistoryCellVo.tableId;
    popup.DateAndTime = gameHistoryCellVo.createdAt;
    popup.StartAmount = gameHistoryCellVo.startAmount;
    popup.EndAmount = gameHistoryCellVo.endAmount;
    popup.TableType = gameHistoryCellVo.tableType;
    OpenPanel(popup);
}

} // namespace ostrel::rummy

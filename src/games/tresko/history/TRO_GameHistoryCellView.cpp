/*
 * Shows one game of the account's history and opens its rounds. Initialize parses the entry, keeps
 * it and fills the labels from it; a press raises ViewClickAction, which the mediator answers by
 * building the popup's request.
 */
#include "games/tresko/history/TRO_GameHistoryCellView.h"

#include "platform/json/Json.h"

namespace ostrel::tresko {

void TRO_GameHistoryCellView::OnCreate()
{
    GameHistoryCellView::OnCreate();
    ListenToClick(viewButton->Clicked, ViewClickAction);
}

void TRO_GameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<TRO_GameHistoryCellVo>(entry);
    RefreshCellView();
}

void TRO_GameHistoryCellView::RefreshCellView()
{
    const TRO_GameHistoryRowTexts texts = GameHistoryRowTexts(gameHistoryCellVo);
    dateTimeText->SetText(texts.dateTime);
    tableIdText->SetText(texts.tableId);
    startAmountText->SetText(texts.startAmount);
    endAmountText->SetText(texts.endAmount);
}

void TRO_GameHistoryCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // The entry is read at the press, so a cell initialized again opens the game it shows now.
    Listen(view->ViewClickAction, [this] { OpenPanel(RoundHistoryPopupOf(view->Entry())); });
}

} // namespace ostrel::tresko

/*
 * Shows the hand ranks in a recycling list: the mediator is the list's delegate and supplies the
 * cells from a record that is filled on construction.
 */
#include "games/tresko/ranking/TRO_HandRankingPopupView.h"

#include "games/tresko/ranking/TRO_HandRankingCellView.h"

namespace ostrel::tresko {

void TRO_HandRankingPopupView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    ListenToClick(closeButton->Clicked, CloseClickAction);
}

void TRO_HandRankingPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseClickAction, &TRO_HandRankingPopupMediator::ClosePanel);
    // The delegate has to be set before the reload, which needs its counts, sizes and cells.
    view->SetDelegate(this);
    view->Loading()->setVisible(false);
    view->NoData()->setVisible(handRankingVo.items.isEmpty());
    view->ReloadData(true);
}

double TRO_HandRankingPopupMediator::GetCellViewSize(int)
{
    return TRO_HandRankingCellView::CellHeight;
}

ListCell* TRO_HandRankingPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* cell = list.GetCellView<TRO_HandRankingCellView>();
    // A recycled cell may still hold another rank, so it is filled on each request.
    cell->Initialize(handRankingVo.items.value(dataIndex));
    return cell;
}

} // namespace ostrel::tresko

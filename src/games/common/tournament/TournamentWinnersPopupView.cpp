/*
 * Fills the prize table from the request that opened it. The mediator copies the prizes, then acts
 * as the list's delegate and supplies a row for each index asked for.
 */
#include "games/common/tournament/TournamentWinnersPopupView.h"

#include "games/common/tournament/TournamentTexts.h"

namespace ostrel::games {
namespace {
constexpr double RowHeight = 150;
}

void TournamentWinnerCellView::SetData(const WinningPrize& prize)
{
    // Equal bounds show a single rank, such as 1; different ones show a range, such as 4-10.
    rank->SetRanks(prize.minRank, prize.maxRank);
    amount->SetText(AmountText(prize.amount));
}

void TournamentWinnersPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseClick, &TournamentWinnersPopupMediator::ClosePanel);
}

void TournamentWinnersPopupMediator::OnStart()
{
    if (const auto request = view->RequestAs<TournamentWinnersPopupVo>()) {
        view->tournamentNameText->SetPlainText(request->tournamentName);
        winningPrizes = request->winningPrizes;
    }
    // The prizes have to be in place by now, since the reload works from this delegate's count and
    // rows. Without a request the list is simply empty.
    view->SetDelegate(this);
    view->ReloadData(true);
    view->ListScroller->ShowStatus(true);
}

double TournamentWinnersPopupMediator::GetCellViewSize(int)
{
    return RowHeight;
}

ListCell* TournamentWinnersPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<TournamentWinnerCellView>();
    // The list may hand back a used row, so both of its texts are set each time.
    row->SetData(winningPrizes.value(dataIndex));
    return row;
}

} // namespace ostrel::games

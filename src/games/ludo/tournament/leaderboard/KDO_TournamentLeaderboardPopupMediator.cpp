#include "games/ludo/tournament/leaderboard/KDO_TournamentLeaderboardPopupMediator.h"

#include <QScopedValueRollback>

namespace ostrel::ludo {
namespace {
constexpr double RowHeight = 100;
}

void KDO_TournamentLeaderboardPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseButtonClick, &KDO_TournamentLeaderboardPopupMediator::ClosePanel);
    Listen(view->RoundSelected, &KDO_TournamentLeaderboardPopupMediator::SelectRound);
    Listen(gameSignals->SetTournamentLeaderboard, &KDO_TournamentLeaderboardPopupMediator::OnPageArrived);
    ListenToFailure(KDO_BackendConstants::KDO_RequestEndpoints::TOURNAMENT_LEADERBOARD, [this] { OnRequestFailed(); });
    view->SetDelegate(this, &KDO_TournamentLeaderboardPopupMediator::ScrollerScrolled);
}

void KDO_TournamentLeaderboardPopupMediator::OnStart()
{
    view->ListScroller->ShowStatus(true);
    view->ShowRounds(leaderboardModel->TotalRounds());
}

double KDO_TournamentLeaderboardPopupMediator::GetCellViewSize(int)
{
    return RowHeight;
}

ListCell* KDO_TournamentLeaderboardPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<KDO_TournamentLeaderboardCellView>();
    row->SetData(leaderboardModel->GetLeaderboard(selectedRound).value(dataIndex));
    return row;
}

void KDO_TournamentLeaderboardPopupMediator::SelectRound(int round)
{
    // Going back to the top is no scrolling of the player's, and asks for no further page.
    const QScopedValueRollback switching(isSwitchingRound, true);
    selectedRound = round;
    if (!leaderboardModel->TotalRecordCount(round) && !std::exchange(pagingOfRound[round].isLoading, true))
        RequestRound();
    view->ReloadData(true);
    ShowRound();
}

void KDO_TournamentLeaderboardPopupMediator::RequestRound()
{
    gameSignals->GetTournamentLeaderboard.Dispatch(leaderboardModel->tournamentId(), selectedRound);
}

void KDO_TournamentLeaderboardPopupMediator::OnPageArrived(int round)
{
    if (round == selectedRound)
        view->ReloadData(false);
    pagingOfRound[round].isLoading = false;
    ShowRound();
}

void KDO_TournamentLeaderboardPopupMediator::OnRequestFailed()
{
    for (games::LeaderboardPaging& paging : pagingOfRound)
        paging.isLoading = false;
    ShowRound();
}

void KDO_TournamentLeaderboardPopupMediator::ShowRound()
{
    view->ListScroller->ShowStatus(GetNumberOfCells() > 0 || !pagingOfRound[selectedRound].isLoading);
    const auto own = leaderboardModel->myPlayerLeaderboardData(selectedRound);
    view->localCellView->setVisible(own && !own->userName.isEmpty());
    if (own)
        view->localCellView->SetData(*own);
}

void KDO_TournamentLeaderboardPopupMediator::ScrollerScrolled()
{
    const auto total = leaderboardModel->TotalRecordCount(selectedRound);
    if (!isSwitchingRound && total && view->ListScroller->IsAtEnd()
        && pagingOfRound[selectedRound].BeginNextPage(GetNumberOfCells(), *total))
        RequestRound();
}

} // namespace ostrel::ludo

/*
 * Feeds a tournament's ranking to a recycled list, one list for each round. The rows are read from
 * the leaderboard model, while the paged base class keeps track of loading and gets its pages
 * through `RequestPage`. A page's arrival is announced by its round number alone, and the rows are
 * then read from the model.
 */
#include "games/ludo/tournament/leaderboard/KDO_TournamentLeaderboardPopupMediator.h"

#include <QScopedValueRollback>

namespace ostrel::ludo {
namespace {
constexpr double RowHeight = 100;
}

void KDO_TournamentLeaderboardPopupMediator::OnRegister()
{
    Listen(view->RoundSelected, &KDO_TournamentLeaderboardPopupMediator::SelectRound);
    Listen(gameSignals->SetTournamentLeaderboard, &KDO_TournamentLeaderboardPopupMediator::OnPageArrived);
    ListenToFailure(KDO_BackendConstants::KDO_RequestEndpoints::TOURNAMENT_LEADERBOARD, [this] { PagesFailed(); });
    MVK_PagedListMediator::OnRegister();
}

void KDO_TournamentLeaderboardPopupMediator::OnStart()
{
    view->ListScroller->ShowStatus(true);
    // Selecting the latest round comes back through `RoundSelected`, so the listener from
    // `OnRegister` has to be in place by now.
    view->ShowRounds(leaderboardModel->TotalRounds());
}

double KDO_TournamentLeaderboardPopupMediator::GetCellViewSize(int)
{
    return RowHeight;
}

ListCell* KDO_TournamentLeaderboardPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<KDO_TournamentLeaderboardCellView>();
    row->SetData(leaderboardModel->GetLeaderboard(ShownList()).value(dataIndex));
    return row;
}

void KDO_TournamentLeaderboardPopupMediator::SelectRound(int round)
{
    // Going back to the top is no scrolling of the player's, and asks for no further page.
    const QScopedValueRollback switching(isSwitchingRound, true);
    ShowList(round);
}

// A round with rows counts as loaded even while a further page is on its way. An empty one counts
// as loaded only when no request for it is running.
bool KDO_TournamentLeaderboardPopupMediator::IsLoaded(int round) const
{
    return !leaderboardModel->GetLeaderboard(round).isEmpty() || !IsLoading(round);
}

// With a total of 20 and 10 rows shown, the answer is yes. At 20 rows the round is marked complete
// but the answer is yes once more, and the next call says no. Before the first page the total is
// unknown, and there is no next page to speak of.
bool KDO_TournamentLeaderboardPopupMediator::HasNextPage(int round)
{
    const auto total = leaderboardModel->TotalRecordCount(round);
    if (isSwitchingRound || !total || completeRounds.contains(round))
        return false;
    if (GetNumberOfCells() >= *total)
        completeRounds.insert(round);
    return true;
}

void KDO_TournamentLeaderboardPopupMediator::RequestPage(int round)
{
    gameSignals->GetTournamentLeaderboard.Dispatch(leaderboardModel->tournamentId(), round);
}

void KDO_TournamentLeaderboardPopupMediator::OnPageArrived(int round)
{
    // Drawn while the page still counts as loading, so that drawing it asks for no further one.
    if (round == ShownList())
        view->ReloadData(false);
    // Loading ends for the page's own round, even when the player has since moved to another.
    EndLoading(round);
    ShowState();
}

void KDO_TournamentLeaderboardPopupMediator::DrawSurroundings()
{
    const auto own = leaderboardModel->myPlayerLeaderboardData(ShownList());
    // The player's own row is hidden when the model has none for this round, or one without a
    // name.
    view->localCellView->setVisible(own && !own->userName.isEmpty());
    if (own)
        view->localCellView->SetData(*own);
}

} // namespace ostrel::ludo

/*
 * Shows how the player did in a finished tournament. The summary is drawn at once from the
 * selected entry, and the rank, prize and rounds follow when the server's result arrives. The
 * result travels through the result model, and its signal only tells that it is there. The
 * mediator is also the list's delegate and serves the cells from `rounds`.
 */
#include "games/ludo/tournament/leaderboard/KDO_TournamentResultPopup.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"

namespace ostrel::ludo {
namespace {
constexpr double RowHeight = 96;
}

void KDO_TournamentResultCell::SetData(const Round& round)
{
    roundText->SetText(ToText(round.roundNo));
    pointsText->SetText(ToText(round.score));
    roomCodeText->SetPlainText(round.roomCode);
}

void KDO_TournamentResultPopupView::OnCreate()
{
    ListenToClick(closeButton->Clicked, CloseButtonClick);
    ListenToClick(leaderboardButton->Clicked, TournamentLeaderBoardClick);
    ListenToClick(winningsButton->Clicked, TournamentWinningsClick);
}

void KDO_TournamentResultPopupView::ShowResult(const KDO_TournamentResultResponseVo& result)
{
    // Rank 12 reads as the translated caption followed by " - 12".
    const QString rank = Format("{0} - {1}", localizationService->GetText("KDO_TournamentRank_001"), result.rank);
    localizationService->LocalizeText(rankText, rank, false);
    prizeMoneyText->SetText(games::AmountText(result.winAmount));
}

void KDO_TournamentResultPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // The popup depends on a tournament having been selected before it opens; without one, nothing
    // below is wired or requested.
    const auto item = SelectedTournament();
    if (!item)
        return;
    Listen(view->CloseButtonClick, &KDO_TournamentResultPopupMediator::ClosePanel);
    Listen(view->TournamentWinningsClick, [this, item] { OpenPrizeTable(item->name, item->winningPrizes); });
    Listen(view->TournamentLeaderBoardClick, [this, item] { OpenLeaderboard(item->id, item->totalRounds); });
    Listen(gameSignals->SetFinishedTournamentResult, &KDO_TournamentResultPopupMediator::OnResultArrived);
    // The status is switched on after a failure just as after an arrival, so neither ending leaves
    // it off.
    ListenToFailure(KDO_BackendConstants::KDO_RequestEndpoints::GET_TOURNAMENT_RESULT,
                    [this] { view->ListScroller->ShowStatus(true); });
    view->summary->Show(*item);
    // The delegate is set while `rounds` is still empty, so the list has no cells until the result
    // comes.
    view->SetDelegate(this);
    view->ListScroller->ShowStatus(false);
    // Sent last, when the listeners for both the answer and the failure are in place.
    gameSignals->GetFinishedTournamentResult.Dispatch(item->id);
}

void KDO_TournamentResultPopupMediator::OnResultArrived()
{
    // Taken over before the reload, because the list then asks for the count and the cells, and
    // both are read from `rounds`.
    rounds = resultModel->TournamentResultResponseVo.rounds;
    view->ShowResult(resultModel->TournamentResultResponseVo);
    view->ReloadData(true);
    view->ListScroller->ShowStatus(true);
}

double KDO_TournamentResultPopupMediator::GetCellViewSize(int)
{
    return RowHeight;
}

ListCell* KDO_TournamentResultPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<KDO_TournamentResultCell>();
    // An index beyond the rounds gives a default round instead of reading past the end.
    row->SetData(rounds.value(dataIndex));
    return row;
}

} // namespace ostrel::ludo

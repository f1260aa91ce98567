/*
 * Draws the leaderboard popup and the popup of the player's own entries, both from the leaderboard
 * model. RequestPage sends a signal; when the model has taken the answer it dispatches
 * SetTournamentLeaderboard, and the mediator redraws the list, scrolls to where the new rows begin
 * and ends the loading. While the tournament is active, the rows and the winners' cards show a
 * fixed text in place of the amounts won. A click on a row travels from the cell through its card
 * action to the view, which places the stats box there.
 */
#include "games/megatournament/leaderboard/MT_TournamentLeaderboardPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/megatournament/details/MT_TournamentWinners.h"
#include "games/megatournament/tournament/MT_TimeCalculationUtil.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::megatournament {
namespace {

using namespace MT_PanelConstants;
constexpr double LeaderboardRowHeight = 130;
/// The page that was asked for last shows this many rows of the one before above it.
constexpr int RowsAbove = 3;

QString Amount(MVK_ILocalizationService& texts, const QString& winAmount, bool hideAmount)
{
    return hideAmount ? texts.GetText("MT_TournamentLeaderboard_014") : ToCurrency(winAmount);
}

/// The key of the ordinal's ending: the top cards show the first three ranks.
QString SuffixKey(int rank)
{
    // Rank 1 takes the key ending in 021, rank 2 the one in 022 and rank 3 the one in 023.
    return rank == 1 ? "MT_TournamentLeaderboard_021"
        : rank == 2  ? "MT_TournamentLeaderboard_022"
                     : "MT_TournamentLeaderboard_023";
}

} // namespace

void MT_TournamentLeaderboardCellView::OnCreate()
{
    ListenToClick(statsButton->Clicked, [this] {
        // Without an action the click does nothing. The point handed over is the avatar's centre
        // in scene coordinates, (40, 40) of an 80 by 80 picture before mapping, because the
        // receiver sits elsewhere in the item tree.
        if (cardAction)
            cardAction(row, avatarImage->mapToScene(QPointF(avatarImage->width() / 2, avatarImage->height() / 2)));
    });
}

void MT_TournamentLeaderboardCellView::SetData(const MT_TournamentLeaderboardVo& shown, bool hideAmount,
                                               CardAction action)
{
    // The cell keeps a copy, since the list reuses cells: a click has to report the row shown now,
    // not the one the cell was first filled with.
    row = shown;
    cardAction = std::move(action);
    statsButton->SetInteractable(bool(cardAction));
    avatarImage->SetSource(row.GetAvatarSprite());
    rankText->SetRank(row.rank);
    entryText->SetText(ToText(row.entryNo));
    nameText->SetText(Markup::Escape(row.GetName()));
    pointsText->SetText(ToText(row.score));
    localizationService->LocalizeText(amountText, Amount(*localizationService, row.winAmount, hideAmount), false);
}

void MT_TournamentLeadboardWinnersComponenet::SetData(const MT_TournamentLeaderboardVo& row, bool isActive,
                                                      MVK_ILocalizationService& texts)
{
    setVisible(true);
    avatar->SetSource(row.GetAvatarSprite());
    userNameText->SetText(Markup::Escape(row.username));
    // The ordinal's ending is set in a size of its own, next to the number.
    rankTet->SetText(Format("{0}<size=30>{1}</size>", row.rank, texts.GetText(SuffixKey(row.rank))));
    texts.LocalizeText(winningText, Amount(texts, row.winAmount, isActive), false);
    // The translated text is itself the pattern, so it needs a {0} for the score to appear.
    scoreText->SetText(Format(texts.GetText("MT_TournamentLeaderboard_024"), row.score));
}

void MT_TournamentLeaderboardPopupView::OnCreate()
{
    MVK_PagedListView::OnCreate();
    ListenToClick(showAllEntriesButton->Clicked, viewUserEntries);
    // The prize table makes its own sound.
    Listen(winningButton->Clicked, [this] { WinningButtonClick.Dispatch(); });
    ListenToClick(closeStatsButton->Clicked, [this] { statsTransform->setVisible(false); });
}

void MT_TournamentLeaderboardPopupView::SetTimer(const QString& endAt)
{
    // An earlier countdown is stopped first, even when no new one follows; otherwise it would go
    // on writing to the same label.
    countdown.Stop();
    const auto end = ParseIsoTime(endAt);
    // An end that is unreadable or already passed hides the timer at once, without starting a
    // routine.
    if (!end || Clock::Get().UtcNow() >= *end) {
        tournamentEndDateObj->setVisible(false);
        return;
    }
    countdown = StartRoutine(CountDown(*end));
}

Routine MT_TournamentLeaderboardPopupView::CountDown(QDateTime end)
{
    tournamentEndDateObj->setVisible(true);
    const QString endAt = ToIsoTime(end);
    for (;;) {
        // Read before the wait, so the text drawn at the end is still seen for a second. With
        // ticks half a second before and half a second after the end, the second one draws the
        // last text, waits, and hides the timer.
        const bool isRunning = Clock::Get().UtcNow() < end;
        tournamentEndTime->SetText(MT_TimeCalculationUtil::SetTimer(endAt));
        co_await Seconds(1);
        if (!isRunning) {
            tournamentEndDateObj->setVisible(false);
            co_return;
        }
    }
}

void MT_TournamentLeaderboardPopupView::SetStats(const MT_TournamentLeaderboardVo& row, QPointF position)
{
    QQuickItem* parent = statsTransform->parentItem();
    // The click comes in scene coordinates, while the box is placed within its parent.
    const QPointF local = parent->mapFromScene(position);
    // Kept a step clear of the edges, where its shadow would be cut.
    constexpr double margin = 24;
    // The box is centred on the point across and starts at it downwards, then is held inside the
    // margins. In a parent 1000 wide, a box of 300 may start between 24 and 676: a click at 900
    // asks for 750 and gets 676. The box must be at least 48 smaller than its parent both ways,
    // since std::clamp needs a lower bound that is not above the upper one.
    statsTransform->setPosition({std::clamp(local.x() - statsTransform->width() / 2, margin,
                                            parent->width() - statsTransform->width() - margin),
                                 std::clamp(local.y(), margin, parent->height() - statsTransform->height() - margin)});
    statsTransform->setVisible(true);
    statsAvatarImage->SetSource(row.GetAvatarSprite());
    statsRankValue->SetRank(row.rank);
    statsUsername->SetText(Markup::Escape(row.GetName()));
    state->SetText(Markup::Escape(row.state));
    gamesPlayed->SetText(ToText(row.totalPlayed));
}

void MT_TournamentLeaderboardPopupMediator::OnRegister()
{
    Listen(view->viewUserEntries, [this] { OpenPopup(MT_PopupNames::LeaderboardEntriesPopup); });
    Listen(view->WinningButtonClick, [this] {
        // Looked up at the click, so the prize table gets the tournament's name and prizes as they
        // are then.
        const MT_TournamentItem tournament = Tournament();
        OpenPanel(MT_TournamentWinnersPopupVo(MT_PopupNames::TOURNAMENT_WINNINGS_POPUP, tournament.name,
                                              tournament.winningPrizes));
    });
    Listen(gameSignals->SetTournamentLeaderboard, &MT_TournamentLeaderboardPopupMediator::OnPageArrived);
    ListenToFailure(MT_BackendConstants::MT_RequestEndpoints::TOURNAMENT_LEADERBOARD, [this] { PagesFailed(); });
    // The model is emptied after the listeners are in place and before the base class registers,
    // so the list does not start with another tournament's rows.
    leaderboardModel->Initialise(Tournament().id);
    MVK_PagedListMediator::OnRegister();
}

double MT_TournamentLeaderboardPopupMediator::GetCellViewSize(int)
{
    return LeaderboardRowHeight;
}

ListCell* MT_TournamentLeaderboardPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<MT_TournamentLeaderboardCellView>();
    // QList::value gives a default row for an index out of range, so a late request for a row that
    // has gone does not crash. The active flag is what hides the amount.
    row->SetData(leaderboardModel->leaderboardData().value(dataIndex), leaderboardModel->isTournamentActive(),
                 Guard([this](const MT_TournamentLeaderboardVo& shown, QPointF at) { view->SetStats(shown, at); }));
    return row;
}

bool MT_TournamentLeaderboardPopupMediator::HasNextPage(int)
{
    if (isComplete)
        return false;
    isComplete = GetNumberOfCells() >= leaderboardModel->TotalRecordCount();
    return true;
}

void MT_TournamentLeaderboardPopupMediator::RequestPage(int)
{
    // Counted before the page arrives; OnPageArrived needs the old count to find where the new
    // rows begin.
    previousLastIndex = GetNumberOfCells();
    gameSignals->GetTournamentLeaderboard.Dispatch(Tournament().id);
}

void MT_TournamentLeaderboardPopupMediator::OnPageArrived()
{
    // Drawn while the page still counts as loading, so that drawing it asks for no further one.
    view->ReloadData(true);
    // With 20 rows before the page, the list jumps to index 17, so three known rows stay in sight
    // above the new ones. For a first page 0 - 3 is raised to 0.
    view->ListScroller->JumpToDataIndex(std::max(previousLastIndex - RowsAbove, 0));
    EndLoading(0);
    ShowState();
}

void MT_TournamentLeaderboardPopupMediator::DrawSurroundings()
{
    const QList<MT_TournamentLeaderboardVo> rows = leaderboardModel->leaderboardData();
    const bool isActive = leaderboardModel->isTournamentActive();
    view->noEntriesText->setVisible(rows.isEmpty());

    const auto& cards = view->winnersComponenets;
    // Stops at the shorter of the two lists: with two rows and three cards, the first two cards
    // are filled and the third is not touched.
    for (qsizetype index = 0; index < cards.size() && index < rows.size(); ++index)
        cards[index]->SetData(rows[index], isActive, *localizationService);
    // The prizes button appears once there is a row for each card.
    if (!rows.isEmpty() && rows.size() >= cards.size())
        view->winningButton->setVisible(true);

    if (rows.isEmpty())
        view->tournamentEndDateObj->setVisible(false);
    else
        view->SetTimer(Tournament().endAt);

    const auto own = leaderboardModel->myPlayerLeaderboardData();
    // An own row without a username counts as no entry. The cell is then hidden and the count
    // below is left as it was.
    const bool showsOwn = own && !own->username.isEmpty();
    view->localCellView->setVisible(showsOwn);
    if (!showsOwn)
        return;
    view->localCellView->SetData(*own, isActive);
    // With 2 own entries out of 5 allowed, this gives the label, a space, 2, the translated symbol
    // and 5.
    const QString count = Format("{0} {1}{2}{3}", localizationService->GetText("MT_TournamentLeaderboard_006"),
                                 leaderboardModel->myEntriesData().size(), localizationService->GetText("Symbol_010"),
                                 Tournament().maxEntriesPerUser);
    localizationService->LocalizeText(view->userEntriesText, count, false);
}

void MT_LeaderboardUserEntryPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseButtonClick, &MT_LeaderboardUserEntryPopupMediator::ClosePanel);
}

// Nothing is requested here: the popup shows the own rows, status and winnings that the model
// already holds.
void MT_LeaderboardUserEntryPopupMediator::OnStart()
{
    // The delegate is set before the reload, because the list gets its cells and their sizes from
    // it.
    view->SetDelegate(this);
    view->ReloadData(true);
    // With no tournament selected the allowed number is shown as 0.
    const int allowed =
        tournamentModel->selectedTournament ? tournamentModel->selectedTournament->maxEntriesPerUser : 0;
    const QString count =
        Format("{0} {1}{2}{3}", localizationService->GetText("MT_TournamentLeaderboard_012"),
               leaderboardModel->myEntriesData().size(), localizationService->GetText("Symbol_010"), allowed);
    localizationService->LocalizeText(view->entriesText, count, false);
    const bool isActive = leaderboardModel->isTournamentActive();
    // While the tournament is active the winnings read as zero in currency form, whatever total
    // the model holds.
    view->userWinnings->SetText(ToCurrency(isActive ? QString("0") : leaderboardModel->totalWinnings()));
}

double MT_LeaderboardUserEntryPopupMediator::GetCellViewSize(int)
{
    return LeaderboardRowHeight;
}

// Uses the same row height and the same hiding of amounts as the leaderboard, but reads the
// player's own rows and passes no card action.
ListCell* MT_LeaderboardUserEntryPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<MT_LeaderboardUserEntriesCellView>();
    row->SetData(leaderboardModel->myEntriesData().value(dataIndex), leaderboardModel->isTournamentActive());
    return row;
}

} // namespace ostrel::megatournament

/*
 * Drives a tournament list through one cycle: clear, request a page, show the answer. Tabs, quick
 * filters, the custom popup and a pull all end in OnToggleSwitch, which starts again from the
 * first page, while scrolling to the end fetches a further one. endPoint remembers the latest
 * query, so late answers to earlier ones can be told apart, and isFetchingData keeps scrolling
 * from asking twice.
 */
#include "games/common/tournament/TournamentListingMediator.h"

namespace ostrel::games {

void TournamentListingMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->titleToggleClick, &TournamentListingMediator::OnTitleToggleClick);
    Listen(view->filterToggleClick, &TournamentListingMediator::OnFilterToggleClick);
    Listen(view->OpenCustomFilter, &TournamentListingMediator::OpenCustomFilter);
    Listen(view->ListScroller->RefreshRequested, &TournamentListingMediator::OnToggleSwitch);
    view->SetDelegate(this, &TournamentListingMediator::ScrollerScrolled);
}

void TournamentListingMediator::OnToggleSwitch()
{
    // Clearing comes first because the fetch skips as many items as are held; otherwise the reload
    // would ask for a later page.
    ClearItems();
    FetchTournaments();
    // A pulled list stays where it is, and has a spinner of its own.
    const bool isPulled = view->ListScroller->IsRefreshing();
    view->ReloadData(!isPulled);
    view->ListScroller->ShowStatus(false);
    view->Loading()->setVisible(!isPulled);
}

void TournamentListingMediator::FetchTournaments()
{
    endPoint = SectionQuery(GetNumberOfCells()) + filter.Query();
    MVK_Debug::LogFormat("<TournamentLobbyScreenMediator/FetchTournaments> {0}", endPoint);
    // Set before the request, so that an answer arriving within the call can still reset it.
    isFetchingData = true;
    Request(endPoint);
}

void TournamentListingMediator::SetTournament(const QString& query)
{
    // After a change of tab or filter, the answer to the old query no longer matches. It must not
    // end the fetch, as the newer one is still under way.
    if (query == endPoint)
        EndFetching(EmptyKey());
    else
        Log("SetTournament", "Ignoring the answer to {0}", query);
}

void TournamentListingMediator::ShowFailure()
{
    // The failure text takes the place of the section's empty text, and items already held stay.
    EndFetching("Tournament_515");
}

void TournamentListingMediator::EndFetching(const QString& emptyKey)
{
    view->tournamentInfoText->SetKey(emptyKey);
    ShowItems();
    view->ListScroller->EndRefreshing();
    isFetchingData = false;
}

void TournamentListingMediator::ShowItems()
{
    view->ReloadData(false);
    view->ListScroller->ShowStatus(true);
}

void TournamentListingMediator::OnTitleToggleClick(int index)
{
    section = index;
    // A new section starts unfiltered, even when the same tab is clicked again.
    ApplyFilter({});
}

void TournamentListingMediator::OnFilterToggleClick(const TournamentFilter& chosen)
{
    // Choosing the filter already in force does not reload the list.
    if (chosen != filter)
        ApplyFilter(chosen);
}

void TournamentListingMediator::ApplyFilter(const TournamentFilter& chosen)
{
    filter = chosen;
    view->ShowFilter(filter);
    OnToggleSwitch();
}

void TournamentListingMediator::OpenCustomFilter()
{
    TournamentFilterPopupVo request = FilterPopup();
    request.filter = filter;
    request.OnApplied = Guard(&TournamentListingMediator::ApplyFilter);
    OpenPanel(request);
}

void TournamentListingMediator::ScrollerScrolled()
{
    // Without a first page there is no end to reach; a failed one is asked for again by a pull.
    const int held = GetNumberOfCells();
    if (!isFetchingData && held > 0 && held < TotalCount() && view->ListScroller->IsAtEnd())
        FetchTournaments();
}

} // namespace ostrel::games

#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/tournament/TournamentFilterPopupView.h"
#include "games/common/tournament/TournamentListingView.h"

namespace ostrel::games {

/// Pages, filters and refreshes a list of tournaments. A game says how to ask for a page, holds the items, and makes
/// the cards.
class TournamentListingMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<TournamentListingView> view{this};

protected:
    void OnRegister() override;

    /// The query of a page of the current section, without the filter.
    virtual QString SectionQuery(int skip) const = 0;
    virtual void Request(const QString& query) = 0;
    /// How many the server has; `GetNumberOfCells` is how many are held.
    virtual int TotalCount() const = 0;
    virtual void ClearItems() = 0;
    /// The key of what the current section says when it is empty.
    virtual QString EmptyKey() const = 0;
    virtual TournamentFilterPopupVo FilterPopup() const = 0;

    /// The index of the current tab.
    int Section() const { return section; }
    /// Empties the list and asks for its first page.
    void OnToggleSwitch();
    /// The answer to this query has been stored.
    void SetTournament(const QString& query);
    /// The request has been given up.
    void ShowFailure();
    void ShowItems();

private:
    void EndFetching(const QString& emptyKey);
    void FetchTournaments();
    void OnTitleToggleClick(int index);
    void OnFilterToggleClick(const TournamentFilter& chosen);
    void ApplyFilter(const TournamentFilter& chosen);
    void OpenCustomFilter();
    void ScrollerScrolled();

    int section = 0;
    TournamentFilter filter;
    QString endPoint;
    bool isFetchingData = false;
};

} // namespace ostrel::games

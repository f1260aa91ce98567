/*
 * The lobby's mediator keeps no rows of its own: cell count, total and clearing all act on the one
 * lobby response in the shared tournament model. New pages are asked for by dispatching
 * `GetTournament` with the section's query, and the answer reaches the list through that model.
 * The card mediator is separate and works on the view of a single card.
 */
#pragma once

#include "games/common/tournament/TournamentListingMediator.h"
#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/list/KDO_TournamentCardView.h"

namespace ostrel::ludo {

class KDO_TournamentLobbyScreenMediator : public KDO_TournamentActor<games::TournamentListingMediator> {
public:
    int GetNumberOfCells() override { return int(Items().size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

    QString SectionQuery(int skip) const override;
    void Request(const QString& query) override { gameSignals->GetTournament.Dispatch(query); }
    int TotalCount() const override { return tournamentModel->TournamentLobbyResponseVo.meta.totalCount; }
    // Empties the rows only; `TotalCount` keeps the last answer's number until another page
    // arrives.
    void ClearItems() override { Items().clear(); }
    QString EmptyKey() const override;
    games::TournamentFilterPopupVo FilterPopup() const override;

private:
    // Hands out a mutable reference into the shared model even though the method is const.
    QList<TournamentItem>& Items() const { return tournamentModel->TournamentLobbyResponseVo.items; }
    void RefreshTournament(const MVK_SocketVo& event);
    void OnTournamentTerminated(const MVK_SocketVo& event);
};

class KDO_TournamentCardMediator : public KDO_TournamentMediator {
public:
    ViewOf<KDO_TournamentCardView> view{this};

protected:
    void OnRegister() override;

private:
    void OpenTournamentDetailsView();
    void OpenTournamentShareDetailsView();
};

} // namespace ostrel::ludo

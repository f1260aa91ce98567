#pragma once

#include "games/common/tournament/TournamentListingMediator.h"
#include "games/common/tournament/TournamentListingView.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::megatournament {

/// The listing's list: it knows a drag from a flick (`IsDragging`), and a pull past its threshold asks for a
/// refresh (`RefreshRequested`), on which the listing asks for the section's first page again.
using MT_CustomScrollView = RecyclingList;

/// Live and completed tournaments, inside the lobby.
class MT_TournamentListingView : public games::TournamentListingView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The lobby's data is set: the first page of the current section is asked for.
    Signal<> Initialize;

    void InitializeTournaments() { Initialize.Dispatch(); }
};

enum class TournamentSection { LiveGames, Completed };

class MT_TournamentListingMediator : public MT_TournamentActor<games::TournamentListingMediator> {
public:
    ViewOf<MT_TournamentListingView> listingView{this};

    int GetNumberOfCells() override { return int(Items().size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

    QString SectionQuery(int skip) const override;
    void Request(const QString& query) override { gameSignals->GetTournament.Dispatch(query); }
    int TotalCount() const override { return tournamentModel->TournamentLobbyResponseVo.meta.totalCount; }
    void ClearItems() override { Items().clear(); }
    QString EmptyKey() const override;
    games::TournamentFilterPopupVo FilterPopup() const override;

private:
    QList<MT_TournamentItem>& Items() const { return tournamentModel->TournamentLobbyResponseVo.items; }
    void OnTournamentTerminated(const MVK_SocketVo& event);
    /// The player's id when the listing opened: the completed section is theirs.
    QString userId;
};

} // namespace ostrel::megatournament

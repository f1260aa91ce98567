/*
 * Feeds the lobby's list of tournaments: it builds the query for the current section, hands out a
 * card for each row, and drops a tournament that the server ends early. The rows are those in the
 * shared tournament model, so the removal there is what the redraw shows. Paging and the switching
 * of sections are left to the base mediator.
 */
#include "games/megatournament/lobby/MT_TournamentListingView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/socket/ReadEvent.h"
#include "games/megatournament/game/MT_GameRecords.h"
#include "games/megatournament/lobby/MT_TournamentCardView.h"
#include "platform/net/Address.h"

namespace ostrel::megatournament {
namespace {

constexpr double CardHeight = 400;
// The placeholder is the number of rows to skip. Pages hold four rows, so the second page is asked
// for with skip=4.
const QString LiveTournamentParam = "?isActive=true&skip={0}&limit=4&sortBy=createdAt";
// Here the player's id comes first and the skip second, unlike the live query, so the arguments in
// SectionQuery must keep that order.
const QString CompletedTournamentParam = "?isActive=false&userId={0}&skip={1}&limit=4&sortDir=-1&sortBy=createdAt";

} // namespace

void MT_TournamentListingMediator::OnRegister()
{
    TournamentListingMediator::OnRegister();
    userId = appModel->Profile.userId;
    Listen(listingView->Initialize, &MT_TournamentListingMediator::OnToggleSwitch);
    Listen(gameSignals->SetTournament, &MT_TournamentListingMediator::SetTournament);
    Listen(gameSignals->RefreshTournamentUI, [this] { view->ReloadData(false); });
    // A refresh of the lobby takes the same path as its first opening.
    Listen(gameSignals->RefershTournamentLobby, &MT_TournamentListingMediator::OnToggleSwitch);
    Listen(gameSignals->OnTournamentForceTerminated, &MT_TournamentListingMediator::OnTournamentTerminated);
    ListenToFailure(MT_BackendConstants::MT_RequestEndpoints::TOURNAMENT_LOBBY, [this] { ShowFailure(); });
}

double MT_TournamentListingMediator::GetCellViewSize(int)
{
    return CardHeight;
}

ListCell* MT_TournamentListingMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* card = list.GetCellView<MT_TournamentCardView>();
    // value() gives a default tournament for an index outside the list instead of failing.
    card->SetTournamentItem(Items().value(dataIndex));
    return card;
}

QString MT_TournamentListingMediator::SectionQuery(int skip) const
{
    // The base keeps the section as a plain value, so the order of the TournamentSection
    // enumerators is part of the meaning.
    if (TournamentSection(Section()) == TournamentSection::Completed)
        return FormatAddress(CompletedTournamentParam, userId, skip);
    return FormatAddress(LiveTournamentParam, skip);
}

QString MT_TournamentListingMediator::EmptyKey() const
{
    return TournamentSection(Section()) == TournamentSection::Completed ? "MT_Error_003" : "MT_Error_002";
}

games::TournamentFilterPopupVo MT_TournamentListingMediator::FilterPopup() const
{
    return games::TournamentFilterPopupVo("MT_TournamentFilterPopup_Bundle");
}

void MT_TournamentListingMediator::OnTournamentTerminated(const MVK_SocketVo& event)
{
    const auto ended = ReadEvent<MT_TournamentTerminatedResVo>(event);
    if (!ended)
        return;
    // removeIf returns how many rows went, so the list is redrawn only when the ended tournament
    // was among the loaded ones; otherwise it is just logged.
    if (Items().removeIf([&](const MT_TournamentItem& item) { return item.id == ended->tournamentId; }) > 0) {
        ShowItems();
    } else {
        MVK_Debug::LogFormat("On Get Tournament Terminated => Tournament lobby Screen doesnot have Name :: {0} card ",
                             ended->tournamentName);
    }
}

} // namespace ostrel::megatournament

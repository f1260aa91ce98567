/*
 * Runs the tournament lobby and the cards in it. The listing base class holds the items and the
 * current section, and the lobby's mediator supplies the query, texts and cells for them. Events
 * from the socket change or remove single items without a new request here. A card's mediator
 * notes its tournament as the selected one and then opens a popup about it.
 */
#include "games/ludo/tournament/list/KDO_TournamentLobbyMediators.h"

#include "core/model/MVK_IAppModel.h"
#include "core/socket/ReadEvent.h"
#include "platform/net/Address.h"

namespace ostrel::ludo {
namespace {

constexpr double CardHeight = 600;

// What sets one section apart: the query that fetches its items and the key of the text for an
// empty list.
struct SectionTexts {
    QString query; ///< With the player's id and the number of items to skip.
    QString emptyKey;
};

/// In the order of `TournamentSection`.
const QList<SectionTexts> Sections{
    {"?joinable=true&userId={0}&skip={1}&limit=4&sortBy=startAt", "KDO_TournamentLobby_014"},
    {"?isActive=true&userId={0}&skip={1}&limit=4&sortBy=startAt", "KDO_TournamentLobby_015"},
    {"?isActive=false&userId={0}&skip={1}&limit=4&sortDir=-1&sortBy=endAt", "KDO_TournamentLobby_016"},
};

} // namespace

void KDO_TournamentLobbyScreenMediator::OnRegister()
{
    TournamentListingMediator::OnRegister();
    Listen(gameSignals->SetTournament, &KDO_TournamentLobbyScreenMediator::SetTournament);
    Listen(gameSignals->RefreshTournamentUI, &KDO_TournamentLobbyScreenMediator::RefreshTournament);
    // A refresh takes the same path as a change of section.
    Listen(gameSignals->RefershTournamentLobby, &KDO_TournamentLobbyScreenMediator::OnToggleSwitch);
    Listen(gameSignals->OnTournamentForceTerminated, &KDO_TournamentLobbyScreenMediator::OnTournamentTerminated);
    ListenToFailure(KDO_BackendConstants::KDO_RequestEndpoints::TOURNAMENT_LOBBY, [this] { ShowFailure(); });
    // Called once the listeners are in place, so that the first load can already report its
    // failure.
    OnToggleSwitch();
}

double KDO_TournamentLobbyScreenMediator::GetCellViewSize(int)
{
    return CardHeight;
}

ListCell* KDO_TournamentLobbyScreenMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* card = list.GetCellView<KDO_TournamentCardView>();
    // The section number becomes the enum value directly, so the numbers have to follow the enum's
    // order. The card itself turns to finished when the entry has ended.
    card->SetTournamentItem(Items().value(dataIndex), TournamentSection(Section()));
    return card;
}

// The query counts items and not pages: with a `skip` of 4 the answer starts at the fifth item and
// holds four at most.
QString KDO_TournamentLobbyScreenMediator::SectionQuery(int skip) const
{
    return FormatAddress(Sections.value(Section()).query, appModel->Profile.userId, skip);
}

QString KDO_TournamentLobbyScreenMediator::EmptyKey() const
{
    return Sections.value(Section()).emptyKey;
}

games::TournamentFilterPopupVo KDO_TournamentLobbyScreenMediator::FilterPopup() const
{
    // The popup is shared between games, so the name and the text for an empty choice are this
    // game's own.
    games::TournamentFilterPopupVo request(KDO_PopupNames::TOURNAMENT_FILTER_POPUP);
    request.nothingChosenKey = "KDO_TournamentLobby_017";
    return request;
}

void KDO_TournamentLobbyScreenMediator::RefreshTournament(const MVK_SocketVo& event)
{
    // `Apply` is tried on the items in turn and the search stops at the first that reports a
    // change, so later items are left alone. The list is redrawn only if one did, and an
    // unreadable event changes nothing.
    const auto change = ReadEvent<KDO_TournamentDetailUpdatedVo>(event);
    if (change && std::ranges::any_of(Items(), [&](TournamentItem& item) { return item.Apply(*change); }))
        view->ReloadData(false);
}

void KDO_TournamentLobbyScreenMediator::OnTournamentTerminated(const MVK_SocketVo& event)
{
    const auto ended = ReadEvent<KDO_TournamentTerminatedResVo>(event);
    if (!ended)
        return;
    // `removeIf` returns how many items it removed. Zero means that the tournament is not among
    // the items held now, which is only logged, and the list stays as it is.
    if (Items().removeIf([&](const TournamentItem& item) { return item.id == ended->tournamentId; }) > 0) {
        ShowItems();
    } else {
        MVK_Debug::LogFormat("On Get Tournament Terminated => Tournament lobby Screen doesnot have Name :: {0} card ",
                             ended->tournamentName);
    }
}

void KDO_TournamentCardMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnViewCardClick, &KDO_TournamentCardMediator::OpenTournamentDetailsView);
    Listen(view->OnShareClick, &KDO_TournamentCardMediator::OpenTournamentShareDetailsView);
}

void KDO_TournamentCardMediator::OpenTournamentDetailsView()
{
    // Stored before the popup opens, because the popup works from the selected tournament.
    tournamentModel->selectedTournament = view->GetTournamentItem();
    // Whether it has ended is asked again at the click, so a tournament that ended after its card
    // was drawn opens its result and not its details.
    OpenPopup(view->GetTournamentItem().HasEnded() ? KDO_PopupNames::TOURNAMENT_RESULT_POPUP
                                                   : KDO_PopupNames::TOURNAMENT_DETAILS_POPUP);
}

void KDO_TournamentCardMediator::OpenTournamentShareDetailsView()
{
    // The share popup also needs the selection first, but it is the same one whether or not the
    // tournament has ended.
    tournamentModel->selectedTournament = view->GetTournamentItem();
    OpenPopup(KDO_PopupNames::TOURNAMENT_DETAILS_SHARE_POPUP);
}

} // namespace ostrel::ludo

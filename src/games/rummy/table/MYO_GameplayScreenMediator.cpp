/*
 * Turns the server's events into changes of the game model, the seats and the card places of the
 * Rummy table, and the player's moves into requests. Events come through a gate to handlers that
 * bring the model up to date and then start the flight, dialog or timer that shows the change. The
 * player's own moves are shown at once and sent; the answer confirms them, has the hand repaired,
 * or, when the server refuses, has them taken back. The model's card groups are what the hand is
 * laid out from, and DealingCards with no time does that at once wherever screen and model may
 * differ. The tweens of the deal, the shuffle and the seats outlive the handler that starts them,
 * so a handler that overtakes one ends it first.
 */
#include "games/rummy/table/MYO_GameplayScreenMediator.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/SessionRecords.h"
#include "games/common/gameplay/Frames.h"
#include "games/common/gameplay/ScreenAhead.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "games/rummy/protocol/MYO_SocketConstants.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::rummy {

using namespace MYO_PanelConstants;
using namespace MYO_SocketConstants;
using namespace MYO_GameplayConstants;
using Check = games::TableEventGate::Check;

namespace {

// Seconds that the shuffle's message stays, unless another table dialog replaces it earlier.
constexpr double ShuffleDialogTime = 3;
// Seconds between the last card's flight to the closed pile and the new open card's appearance.
constexpr double ShufflePause = 0.5;
// At most this many cards fly back to the closed pile; a shorter open pile sends what it has.
constexpr int ShuffledCards = 5;
// Seconds between the server's exception and the second sending of the request it names.
constexpr double ResendDelay = 1;
/// A leave that the server leaves unanswered this long closes the game all the same.
constexpr double LeavePatience = 5;
/// A deal's hand, wild card and open card, and the first draw.
constexpr int DealtCards = 16;
/// The hand dealt in one, then laid out in as many as it may hold.
constexpr int DealtGroups = 1 + MYO_ITableModel::MostGroups;
// Marks the profile requests made for this screen. The request is compared exactly, while the
// answer's source needs merely to contain this text; answers without it leave the shown wallet as
// it is.
const QString ProfileSource = "MYO_Gameplay";

/// "PL1" is 0 … "PL6" is 5; anything else none.
std::optional<int> NumberOf(const QString& playerId)
{
    static const QStringList ids{"PL1", "PL2", "PL3", "PL4", "PL5", "PL6"};
    const qsizetype number = ids.indexOf(playerId);
    return number < 0 ? std::nullopt : std::optional(int(number));
}

} // namespace

// Puts the screen into its starting state, binds the server's events and the game's signals, and
// then either rejoins a running table or asks for a new one. The join request goes last, so that
// the handlers for its answer are already bound.
void MYO_GameplayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    panelSignals->SetLandscape.Dispatch(true);
    view->ResetView();
    tableModel->AssignGamePlayInput(view->GamePlayInputView());
    tableModel->ResetSeats();
    // A spare built in the frame of a server's message, or in the two after it, would add to the work it leaves.
    view->PutOffSparesOn(traffic->MessageReceived);
    // The table model keeps this function, so it holds the screen weakly and gives no card once
    // the screen is gone. OnRemove clears it as well.
    tableModel->TakeSpareCard = [table = Weak<MYO_GameplayScreenView>(view.Get())](QQuickItem* parent) {
        return table ? table->TakeSpareCard(parent) : nullptr;
    };
    view->SetActiveLoadingView(true, gameModel->GetTableDetails());
    appModel->IsPlaying = true;
    // These listeners must be in place before ReconnectGame runs below: it dispatches
    // OnMatchingTable for a player still waiting and, through SyncTable, OnRoundStarted for one at
    // a table. Bound later, they would miss the signal, and group requests would stay shut.
    Listen(gameSignals->OnMatchingTable, &MYO_GameplayScreenMediator::OnMatchingTable);
    Listen(gameSignals->OnJoinedTable, &MYO_GameplayScreenMediator::OnJoinedTable);
    Listen(gameSignals->OnRoundStarted, [this] { canSendGroupReq = true; });
    // Read once and kept: ReconnectGame takes the stored table out of the model, yet the end of
    // this method still has to know that no new table is to be asked for.
    const bool reconnecting = gameModel->IsReconnection();
    // A fresh search knows no status until its answer, whatever the last table left.
    if (!reconnecting)
        gameModel->UpdateStatus({});
    if (reconnecting)
        ReconnectGame();

    // Without a table no event of one is taken.
    gate = std::make_unique<games::TableEventGate>(games::TableEventGate::Game{
        .name = "MYO_GameplayScreenMediator",
        .table = [this] { return std::optional(gameModel->CurrentTable ? gameModel->CurrentTable->tableId : "-"); },
        .mismatch = {},
    });
    namespace R = MYO_ResponseEndpoints;
    // Handlers bound with Check::Table may count on a current table, and some use it without a
    // test, as OnRearrangeSeats and OnPlayerLeft do. Those bound with Check::None may run before
    // there is one, as the join itself must, and test for it where they need it.
    gate->Bind(this, R::JOIN_TABLE, Check::None, &MYO_GameplayScreenMediator::OnJoinTable);
    gate->Bind(this, R::PLAYER_JOINED, Check::Table, &MYO_GameplayScreenMediator::OnNewPlayerJoined);
    gate->On<MVK_SocketVo>(R::MATCHING_TIMEOUT, Check::None, [this](const MVK_SocketVo&) { OnMatchingTimeout(); });
    gate->Bind(this, R::LEAVE_WAITING_TABLE, Check::None, &MYO_GameplayScreenMediator::OnLeaveWaitingTable);
    gate->Bind(this, R::SEAT_REARRANGE, Check::Table, &MYO_GameplayScreenMediator::OnRearrangeSeats);
    gate->Bind(this, R::ROUND_STARTED, Check::Table, &MYO_GameplayScreenMediator::OnRoundStarted);
    gate->Bind(this, R::DEAL_CARDS, Check::Table, &MYO_GameplayScreenMediator::OnDealCards);
    gate->Bind(this, R::PLAYER_TURN_RES, Check::Table, &MYO_GameplayScreenMediator::OnPlayerTurn);
    gate->Bind(this, R::DRAW_CARD_RES, Check::Table, &MYO_GameplayScreenMediator::OnDrawResponse);
    gate->Bind(this, R::DISCARD_RES, Check::Table, &MYO_GameplayScreenMediator::OnDiscardResponse);
    // The event is bound so that it is taken, but the answer to the sent groups changes nothing on
    // the screen.
    gate->On<MYO_GroupResVo>(R::GROUP_CARD_RES, Check::Table, [](const MYO_GroupResVo&) {});
    gate->Bind(this, R::CLOSE_DECK_SHUFFLE, Check::None, &MYO_GameplayScreenMediator::OnCloseDeckShuffle);
    gate->Bind(this, R::DROP_RES, Check::Table, &MYO_GameplayScreenMediator::OnDropResponse);
    gate->Bind(this, R::DECLARE_RES, Check::Table, &MYO_GameplayScreenMediator::OnDeclareResponse);
    gate->Bind(this, R::FINISH_DELARE_RES, Check::Table, &MYO_GameplayScreenMediator::OnFinishResponse);
    gate->Bind(this, R::ROUND_ENDED, Check::Table, &MYO_GameplayScreenMediator::OnRoundEnded);
    gate->Bind(this, R::LEFTTABLE_RES, Check::Table, &MYO_GameplayScreenMediator::OnPlayerLeft);
    gate->Bind(this, R::LEAVE_TABLE, Check::Table, &MYO_GameplayScreenMediator::OnPlayerLeft);
    gate->Bind(this, R::MAINTENANCE, Check::None, &MYO_GameplayScreenMediator::OnMaintenance);
    // Checks its table itself, in its own words.
    gate->Bind(this, R::DELIVER_MESSAGE, Check::None, &MYO_GameplayScreenMediator::OnMessageReceive);
    gate->Bind(this, R::DELIVER_EMOJI, Check::None, &MYO_GameplayScreenMediator::OnEmojiReceive);
    gate->Listen(connection);

    connection.ListenOwn(socketSignals->Exception, this, &MYO_GameplayScreenMediator::OnException);
    Listen(socketSignals->ForceLogout, [this] { gameSignals->CloseGame.Dispatch(); });
    Listen(gameSignals->CreateGroup, &MYO_GameplayScreenMediator::CreateGroup);
    Listen(gameSignals->DrawCard, &MYO_GameplayScreenMediator::DrawCard);
    Listen(gameSignals->ThrowCard, &MYO_GameplayScreenMediator::ThrowCard);
    Listen(gameSignals->SendDrop, &MYO_GameplayScreenMediator::SendDrop);
    // The end of the own bonus time closes the input here, without waiting for the server's next
    // turn. The bonus of other players is ignored.
    Listen(gameSignals->OnBonusTurnInputTimeEnd, [this](const QString& playerId) {
        if (!IsMe(playerId))
            return;
        UpdateTurnStatus(MYO_TurnStatus::NONE);
        if (tableModel->GamePlayInput)
            tableModel->GamePlayInput->HideTurnButtons();
    });
    Listen(gameSignals->OnGroupCardChanged, &MYO_GameplayScreenMediator::SendGroups);
    // Whatever dialog comes next cancels the pending hiding of the shuffle's message; otherwise
    // that timer would take away a dialog it was not set for.
    Listen(gameSignals->ShowTableDialog, [this](const QString&, bool) { dialogTimer.Stop(); });
    Listen(gameSignals->SendFinishDeclareCard, &MYO_GameplayScreenMediator::SendFinish);
    // Popups can also be closed from elsewhere, so the pointers are cleared on the signal rather
    // than where this class closes them. The cast brings both pointers to the same interface type
    // before they are compared.
    Listen(panelSignals->ClosePanel, [this](MVK_IPanelView* panel) {
        for (Weak<MVK_PanelView>* popup : {&resultPopup, &quitPopup, &dropPopup, &rulePopup})
            if (popup->Get() && static_cast<MVK_IPanelView*>(popup->Get()) == panel)
                *popup = nullptr;
    });
    // The leave and drop questions are opened one layer above the result and the rules. Clearing a
    // layer therefore forgets just the two popups that live in it.
    Listen(panelSignals->ClearLayer, [this](int layer) {
        if (layer == MVK_PanelConstants::PopupLayer + 1) {
            quitPopup = nullptr;
            dropPopup = nullptr;
        } else if (layer == MVK_PanelConstants::PopupLayer) {
            rulePopup = nullptr;
            resultPopup = nullptr;
        }
    });
    Listen(appSignals->GetProfile, [this](const QString& source) {
        if (source == ProfileSource)
            view->SetFetchingProfile();
    });
    Listen(appSignals->SetProfile, [this](const QString& source, bool) {
        if (source.contains(ProfileSource))
            ShowWallet();
    });
    Listen(view->BackButtonClicked, &MYO_GameplayScreenMediator::OnBackButtonClicked);
    Listen(view->RuleButtonClicked, [this] {
        MVK_PopupVo popup(MYO_PopupNames::RULE_POPUP);
        popup.OnCreated = Guard([this](MVK_PanelView* panel) { rulePopup = panel; });
        OpenPanel(std::move(popup));
    });

    // A reconnected player already has a table or a place in the matching, and a second join would
    // ask for another. Without a chosen table type there is nothing to ask for.
    if (!reconnecting && gameModel->SelectedTableTypeVo)
        gameSignals->JoinTableReq.Dispatch(MYO_JoinTableReqVo(gameModel->SelectedTableTypeVo->tableTypeId));
}

void MYO_GameplayScreenMediator::OnRemove()
{
    // This leaves the result popup open, which is why the next lines close it separately.
    ClosePopups();
    if (MVK_PanelView* result = resultPopup.Get())
        panelSignals->ClosePanel.Dispatch(result);
    // The shuffle is brought to its end before it is dropped, because its last steps also change
    // the model's piles. The deal and the seats' glide are cut off where they are.
    shuffleCardsSequence.Complete();
    shuffleCardsSequence.Kill();
    dealCardsSequence.Kill();
    tableCardsSequence.Kill();
    shuffleSeatsSequence.Kill();
    tableModel->TakeSpareCard = nullptr;
    MVK_EventMediator::OnRemove();
}

// Joining and seating

bool MYO_GameplayScreenMediator::IsMe(const QString& playerId) const
{
    return gameModel->CurrentTable && gameModel->CurrentTable->IsMe(playerId);
}

// None without a table, so callers test the answer before they use it.
MYO_PlayerSeatView* MYO_GameplayScreenMediator::OwnSeat() const
{
    return gameModel->CurrentTable ? SeatOf(gameModel->CurrentTable->myPlayerId) : nullptr;
}

// An empty deadline counts as no time left. The result is not clamped: callers that need a length,
// such as a deal's duration, take the larger of it and 0, while the turn's checks compare it with
// the buffer as it is.
double MYO_GameplayScreenMediator::SecondsTo(const QString& deadline) const
{
    return deadline.isEmpty() ? 0 : appModel->ServerTime.GetTimeSpan(deadline);
}

// For the handlers that go on to use the current table without a test: true means that there is a
// table and that the player is on its list. Otherwise the event is logged and the handler drops
// it.
bool MYO_GameplayScreenMediator::IsAtTable(const char* handler, const QString& playerId) const
{
    if (gameModel->CurrentTable && gameModel->CurrentTable->GetPlayer(playerId))
        return true;
    LogError(handler, "The player {0} is not at the table", playerId);
    return false;
}

// For moves that may have to be repeated or taken back. The request is noted before it goes out,
// so that OnException can find it by its event; the answer's handler strikes it off with Answered.
// Groups, the finish and a leave go straight to the connection and are not tracked.
void MYO_GameplayScreenMediator::Send(const QString& event, std::shared_ptr<MVK_SocketVo> request)
{
    resends.Sent(event, request);
    connection.Send(event, *request);
}

void MYO_GameplayScreenMediator::ShowWallet()
{
    const MVK_WalletResponseVo& wallet = appModel->Profile.wallet;
    view->SetWallet(localizationService->LocalizeNumber(ToCurrency(wallet.Main() + wallet.Win())));
}

void MYO_GameplayScreenMediator::OnMatchingTable()
{
    view->ResetView();
    view->TableFrame().SetHasTable(true);
    ShowWallet();
    view->SetActiveLoadingView(false, gameModel->GetTableDetails());
}

// Hands an accepted table to the model and then lets OnJoinedTable draw it. A join that was not
// accepted changes nothing here, so the screen goes on as it was.
void MYO_GameplayScreenMediator::OnJoinTable(const MYO_JoinTableResVo& joined)
{
    if (!joined.accepted)
        return;
    // Without its id no later event could be told for this table, and the player could never leave it.
    if (joined.table.tableId.isEmpty()) {
        LogError("OnJoinTable", "The joined table has no id");
        gameSignals->CloseGame.Dispatch();
        return;
    }
    // A copy, because the own id can arrive either inside the table or beside it. The one inside
    // wins; the other fills the gap before the model takes the table, since seating and every IsMe
    // question go by it.
    MYO_TableVo table = joined.table;
    if (table.myPlayerId.isEmpty())
        table.myPlayerId = joined.myPlayerId;
    gameModel->OnJoinedTable(table);
    gameSignals->OnJoinedTable.Dispatch();
}

// Draws the whole screen from the model's table, after a join and again at each round's start. A
// round in play is caught up with by SyncTable; one that is being declared or has ended shows its
// wild card and a message, and the player waits for the next.
void MYO_GameplayScreenMediator::OnJoinedTable()
{
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    if (!table)
        return;
    view->ResetView();
    view->TableFrame().SetHasTable(true);
    MapSeats();
    view->SetTableInfo(table->tableId, table->roundId, gameModel->GetGameVariationName());
    ShowWallet();
    view->SetActiveLoadingView(false, gameModel->GetTableDetails());
    const QString& status = table->gameStatus;
    if (status == MYO_GameStatus::ROUND_STARTED || status == MYO_GameStatus::DEAL_CARDS
        || status == MYO_GameStatus::DRAW_CARD || status == MYO_GameStatus::DISCARD) {
        SyncTable();
    } else if (status == MYO_GameStatus::DECLARE_CARDS || status == MYO_GameStatus::ROUND_ENDED) {
        gameModel->AssignWildCard(table->wildCard);
        gameSignals->ShowPlayerDialog.Dispatch(localizationService->GetText("MYO_Gameplay_028"));
    } else if (status != MYO_GameStatus::WAITING) {
        LogError("OnJoinedTable", "Unknown game status {0}", status);
    }
    SetVariationInfo();
}

void MYO_GameplayScreenMediator::SetVariationInfo()
{
    if (gameModel->Variation() == MYO_GameVariation::POINT && gameModel->CurrentTable)
        view->SetPointVariationInfo(ToCurrency(gameModel->CurrentTable->tableType.pointValue));
}

// The table's own size wins, then that of the chosen table type, then 0: a table that says 0 with
// a chosen type for six players asks for 6. It has to run before ArrangePlayers, which takes the
// number of places from the view.
void MYO_GameplayScreenMediator::UseSeatsFor(const MYO_TableVo& table)
{
    const std::optional<MYO_TableTypeVo>& chosen = gameModel->SelectedTableTypeVo;
    view->UseSeatsFor(table.tableType.maxPlayer > 0 ? table.tableType.maxPlayer : chosen ? chosen->maxPlayer : 0);
}

// Gives one entry for each place, with null where nobody sits. The pointers lead into the given
// table's player list, so they hold while that list stays unchanged and must not be kept for
// later.
QList<const MYO_PlayerVo*> MYO_GameplayScreenMediator::ArrangePlayers(const MYO_TableVo& table) const
{
    const int places = int(view->PlayerSeats().size());
    QList<const MYO_PlayerVo*> arranged(places, nullptr);
    // An own id that is not one of the six known ones counts as the first, which leaves the
    // players in the server's order.
    const int own = NumberOf(table.myPlayerId).value_or(0);
    for (const MYO_PlayerVo& player : table.players) {
        const std::optional<int> number = NumberOf(player.playerId);
        // Left out are players who have gone, unknown ids, and numbers beyond the places shown: at
        // a table of four places "PL5" has the number 4 and is skipped.
        if (player.status == MYO_PlayerState::LEAVE || !number || *number >= places)
            continue;
        // The own player first, the others clockwise after it.
        arranged[((*number - own) % places + places) % places] = &player;
    }
    return arranged;
}

// Adds to or replaces in the seat map but removes nothing. After a renumbering the map must be
// emptied first, as OnRearrangeSeats does, or old ids would still lead to seats.
void MYO_GameplayScreenMediator::MapSeats()
{
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    if (!table)
        return;
    UseSeatsFor(*table);
    const QList<const MYO_PlayerVo*> arranged = ArrangePlayers(*table);
    for (qsizetype place = 0; place < arranged.size(); ++place)
        if (const MYO_PlayerVo* player = arranged[place])
            tableModel->MapPlayerSeat(*player, view->PlayerSeats()[place], table->IsMe(player->playerId));
}

// Takes the mark from all seats first, so that at most one shows it afterwards. A dealer who is
// unknown or no longer active leaves the table without a mark.
void MYO_GameplayScreenMediator::UpdateDealer()
{
    for (const Ref<MYO_PlayerSeatView>& seat : view->PlayerSeats())
        if (seat)
            seat->SetDealer(false);
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    if (!table || table->dealerId.isEmpty())
        return;
    const MYO_PlayerVo* dealer = table->GetPlayer(table->dealerId);
    if (MYO_PlayerSeatView* seat = dealer && dealer->Active() ? SeatOf(dealer->playerId) : nullptr)
        seat->SetDealer(true);
}

void MYO_GameplayScreenMediator::OnNewPlayerJoined(const MYO_PlayerJoinedResVo& joined)
{
    if (gameModel->CurrentTable && gameModel->CurrentTable->OnJoinedNewPlayer(joined.player)) {
        // The player list has just changed, so the own record is brought in line with it before
        // the seats are mapped.
        gameModel->CurrentTable->SetMyPlayer();
        MapSeats();
    }
}

void MYO_GameplayScreenMediator::OnMatchingTimeout()
{
    // Once the table is gone from the model, the gate no longer takes events that belong to one.
    gameModel->ResetTable();
    view->TableFrame().SetHasTable(false);
    MVK_ConfirmationPopupVo dialog = Confirmation("Common_005", "Confirmation_064", MYO_PopupNames::CONFIRMATION_POPUP);
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    // Services, not the screen: it may be gone by the answer.
    const auto panels = panelSignals.Get();
    const auto signals = gameSignals.Get();
    const auto model = gameModel.Get();
    // Opening the gameplay screen again registers a new mediator, which searches for a table anew.
    dialog.OnYesButtonClicked = [panels] {
        panels->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(MYO_ScreenNames::GAMEPLAY_SCREEN));
    };
    dialog.OnNoButtonClicked = [signals, model] {
        model->IsPlayerLeftVoluntarily = true;
        signals->CloseGame.Dispatch();
    };
    OpenPanel(std::move(dialog));
}

// Handles a renumbering of the players. Copies of the pictures glide from the old seats to the new
// ones within the server's time, and when they have arrived the real seats are mapped and the
// copies removed. Until then the seat map still holds the old ids.
void MYO_GameplayScreenMediator::OnRearrangeSeats(const MYO_TableVo& table)
{
    // One that still glides ends first, so that its copies go and its seats are mapped.
    shuffleSeatsSequence.Complete();
    view->BackButtonInteractable(false, false);
    const double seconds = std::max(SecondsTo(table.timeout), 0.0);
    // Copied before the update, because the seat map is still keyed by the old ids and the own
    // seat can be told only by the old own id.
    const MYO_TableVo previous = *gameModel->CurrentTable;
    gameModel->UpdateTable(table);
    const MYO_TableVo& current = *gameModel->CurrentTable;
    UseSeatsFor(current);
    const QList<const MYO_PlayerVo*> arranged = ArrangePlayers(current);
    shuffleSeatsSequence.Kill();
    shuffleSeatsSequence = Tween::Sequence(this);
    QList<Ref<QQuickItem>> copies;
    for (auto entry = tableModel->Seats.begin(); entry != tableModel->Seats.end(); ++entry) {
        MYO_PlayerSeatView* seat = entry.value();
        if (!seat)
            continue;
        seat->SetDealer(false);
        // The own player sits at place 0 before and after, so nothing has to glide there.
        if (entry.key() == previous.myPlayerId || !seat->Player)
            continue;
        // The player keeps the name across the renumbering.
        const QString username = seat->Player->playerInfo.username;
        const auto found = std::ranges::find_if(
            current.players, [&](const MYO_PlayerVo& player) { return player.playerInfo.username == username; });
        if (found == current.players.end())
            continue;
        // The search is by address, which works because `found` and `arranged` both point into the
        // same player list. A player who was given no place yields -1 and gets no glide.
        const qsizetype place = arranged.indexOf(&*found);
        if (place < 0)
            continue;
        MYO_PlayerSeatView* placed = view->PlayerSeats()[place];
        QQuickItem* target = placed->avatar ? static_cast<QQuickItem*>(placed->avatar.Get()) : placed;
        QQuickItem* copy = nullptr;
        // The glide takes two thirds of the time: with 3 s to the deadline it lasts 2 s, which
        // leaves 1 s before the server goes on.
        shuffleSeatsSequence.Join(seat->MoveToPosition(Transform::WorldPosition(target), seconds / 1.5, copy));
        copies.append(copy);
    }
    // The old ids must leave the map before the new ones enter it, and the dealer's mark is found
    // through the new map. The players are arranged again here from the model, which may have
    // changed during the glide.
    shuffleSeatsSequence.OnComplete([this, copies] {
        view->NewGame();
        tableModel->ResetSeats();
        MapSeats();
        UpdateDealer();
        for (const Ref<QQuickItem>& copy : copies)
            if (copy)
                copy->deleteLater();
    });
}

// Closes the drop and leave questions and the rules. The result is not among them: it stays
// through a finish and is closed where a new round begins or the screen goes.
void MYO_GameplayScreenMediator::ClosePopups()
{
    for (Weak<MVK_PanelView>* popup : {&dropPopup, &quitPopup, &rulePopup}) {
        if (MVK_PanelView* panel = popup->Get())
            panelSignals->ClosePanel.Dispatch(panel);
        *popup = nullptr;
    }
}

void MYO_GameplayScreenMediator::OnRoundStarted(const MYO_TableVo& table)
{
    ClosePopups();
    if (MVK_PanelView* result = resultPopup.Get())
        panelSignals->ClosePanel.Dispatch(result);
    resultPopup = nullptr;
    // With no result shown any more, a maintenance notice must not wait for the last one's
    // countdown.
    resultWaitingTime = 0;
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    view->NewGame();
    view->PrepareSpares(DealtCards, DealtGroups);
    // The last round's result was this round's spare: the round's end opens the next without building it.
    games::BuildAhead(MYO_PopupNames::RESULT_POPUP, view.Get());
    gameSignals->HidePlayerDialog.Dispatch();
    // The model is started anew before the round's table is written into it, and both come before
    // the signals, since OnJoinedTable draws from the model's table.
    gameModel->NewGame();
    gameModel->UpdateTable(table);
    gameSignals->OnJoinedTable.Dispatch();
    gameSignals->OnRoundStarted.Dispatch();
    view->SetTableInfo(table.tableId, table.roundId, gameModel->GetGameVariationName());
}

// Brings the screen to where the table already is, for a player who joins or returns in mid-round.
// It needs a current table. The parts common to any status come first; then the status decides
// whether to deal, to lay out at once, to open a turn, to go on with a declaration or to show the
// result.
void MYO_GameplayScreenMediator::SyncTable()
{
    const MYO_TableVo& table = *gameModel->CurrentTable;
    // A move that was pending belongs to the state before this one. The table's cards now count,
    // so nothing is left to repair or take back.
    gameModel->PlayerDiscardCard.Reset();
    gameModel->PlayerDrawCard.Reset();
    gameModel->CurrentTurnId = table.currentTurn;
    // Kept beyond this call, so that a move refused later can reopen the turn for the time it
    // still has.
    turnDeadline = table.timeout;
    gameSignals->OnRoundStarted.Dispatch();
    UpdateDealer();
    const bool active = table.myPlayer && table.myPlayer->Active();
    if (active)
        gameSignals->HidePlayerDialog.Dispatch();
    else
        gameSignals->ShowPlayerDialog.Dispatch(localizationService->GetText("MYO_Gameplay_028"));
    StopAllTurns();
    // The wild card is set before the hand, as the card views ask the model which cards are wild.
    // The own groups are replaced only for an active player whose record has some, so an empty
    // list does not wipe the hand that the model holds.
    const auto takeCards = [this, &table, active] {
        gameModel->AssignWildCard(table.wildCard);
        gameModel->AssignOpenDeckCards(table.openDeckCards);
        if (active && !table.myPlayer->cardGroups.isEmpty())
            gameModel->AssignMyPlayerCards(table.myPlayer->cardGroups);
    };
    const QString& status = table.gameStatus;
    // No result event need have come yet, so one is put together from the table. ShowResultScreen
    // still decides whether the player may see it.
    const auto showResult = [this, &table] {
        MYO_GameResultResponseVo result;
        result.tableId = table.tableId;
        result.gameStatus = gameModel->GameStatus;
        result.players = table.players;
        result.myPlayerId = table.myPlayerId;
        result.timeout = table.timeout;
        gameModel->UpdateResultData(result);
        ShowResultScreen();
    };
    if (status == MYO_GameStatus::DEAL_CARDS) {
        takeCards();
        // A deal under way is played in the time it has left; if that has run out, 0 lays the
        // cards out at once.
        DealingCards(std::max(SecondsTo(table.timeout), 0.0));
    } else if (status == MYO_GameStatus::DRAW_CARD || status == MYO_GameStatus::DISCARD) {
        takeCards();
        gameSignals->OnTurnChanged.Dispatch();
        DealingCards(0);
        // The timers of all seats were stopped above, so just the seat whose turn it is runs. An
        // empty turn id starts none.
        if (MYO_PlayerSeatView* seat = table.currentTurn.isEmpty() ? nullptr : SeatOf(table.currentTurn))
            seat->StartTurn(table.timeout, true, IsMe(table.currentTurn), false);
        if (IsMe(table.currentTurn))
            OpenTurnInput(status, table.timeout);
    } else if (status == MYO_GameStatus::DECLARE_CARDS) {
        takeCards();
        gameSignals->OnTurnChanged.Dispatch();
        DealingCards(0);
        StopAllTurns();
        UpdateTurnStatus(MYO_TurnStatus::NONE);
        // An absent flag counts as declared: the result shows.
        if (table.myPlayer && table.myPlayer->declare == false)
            Declaring(table.currentTurn, table.timeout);
        else
            showResult();
    } else if (status == MYO_GameStatus::ROUND_ENDED) {
        gameModel->AssignWildCard(table.wildCard);
        gameModel->AssignOpenDeckCards(table.openDeckCards);
        if (active && !table.myPlayer->cardGroups.isEmpty())
            gameModel->AssignMyPlayerCards(table.myPlayer->cardGroups);
        gameSignals->OnTurnChanged.Dispatch();
        StopAllTurns();
        UpdateTurnStatus(MYO_TurnStatus::NONE);
        // A finished round can have changed the balance, so the profile is asked for again; its
        // answer refreshes the wallet.
        appSignals->GetProfile.Dispatch(ProfileSource);
        gameSignals->HideTableDialog.Dispatch();
        gameModel->ResultDeclared = true;
        showResult();
    }
}

// Dealing and the places

void MYO_GameplayScreenMediator::OnDealCards(const MYO_DealcardResVo& deal)
{
    // A glide that is still running ends now, because its last step maps the seats that the cards
    // are dealt to.
    shuffleSeatsSequence.Complete();
    // Opens the back button again, which the rearranging of the seats had locked.
    view->BackButtonInteractable(true, true);
    gameSignals->OnDealCards.Dispatch();
    gameModel->UpdateStatus(deal.gameStatus);
    gameModel->AssignWildCard(deal.wildCard);
    gameModel->AssignOpenDeckCards(deal.openDeckCards);
    // The piles and the hand go into the model first: both the animation and the layout at once
    // read them from there.
    gameModel->AssignMyPlayerCards(deal.cardsGroups);
    const double seconds = SecondsTo(deal.timeout);
    Log("OnDealCards", "Deal time: {0}", seconds);
    DealingCards(std::max(seconds, 0.0));
}

// Shows the piles and the own hand from the model, as an animation over the given time or, at 0,
// immediately. The second way doubles as a full redraw after a repair, a refused move or a turn
// that overtakes the deal. Of 10 s, 4 go to the hand and 4 to the table's cards, which leaves a
// margin before the deadline.
void MYO_GameplayScreenMediator::DealingCards(double totalTime)
{
    // A deal still in flight would otherwise go on adding cards and groups to the hand that is
    // about to be laid out.
    dealCardsSequence.Kill();
    tableCardsSequence.Kill();
    Tween sequence = Tween::Sequence(this);
    // Called without time as well: it prepares the cells of the occupied seats before it returns
    // early.
    DealPlayerCards(sequence, totalTime * 0.4);
    if (totalTime <= 0) {
        // Laid out at once: the places and the groups as the model holds them.
        view->WildCardCell()->Reset(false);
        if (gameModel->WildCard) {
            MYO_CardView* wild = InstantiateCardView(*gameModel->WildCard);
            view->SetWildCard(wild);
            view->WildCardCell()->SetPosition();
            wild->SetVisibility(true, 0);
        }
        ShowPreviousOpenDeckCard();
        LayOutGroups();
        view->SetTableDeckActive(true);
        gameSignals->EnablePlayerInput.Dispatch();
        return;
    }
    sequence.Append(DealTableCards(totalTime * 0.4));
    sequence.OnStart([this] { view->SetTableDeckActive(true); }).OnComplete([this] {
        view->SetTableDeckActive(true);
        // The input opens at the end of the deal, when the cards lie in their groups; during the
        // flights the hand is still the deal's one mixed group.
        gameSignals->EnablePlayerInput.Dispatch();
    });
    dealCardsSequence = sequence;
}

// Adds the flights of the own hand to the given sequence and returns that same sequence. With no
// time, no cards or no own seat it is returned without flights, but the seats' cells have been set
// by then.
Tween MYO_GameplayScreenMediator::DealPlayerCards(Tween sequence, double totalTime)
{
    QList<MYO_Card> cards;
    for (MYO_GroupCardVo* group : gameModel->MyPlayerCardGroups.InOrder())
        cards.append(group->cardVos);
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    for (auto entry = tableModel->Seats.begin(); entry != tableModel->Seats.end(); ++entry) {
        const MYO_PlayerVo* player = table ? table->GetPlayer(entry.key()) : nullptr;
        if (entry.value() && player && player->status != MYO_PlayerState::LEAVE)
            entry.value()->SetCells();
    }
    MYO_PlayerSeatView* own = OwnSeat();
    // A hand of no cards has nothing to deal, and no time to share out.
    if (totalTime <= 0 || cards.isEmpty() || !own)
        return sequence;
    MYO_GroupCell* dealt = view->InstantiateGroup();
    // The dealt cards lie in one cell that belongs to none of the model's groups, so the deal
    // leaves the groups alone. LayOutGroups replaces this cell with the real ones.
    dealt->SetGroup(nullptr);
    dealt->SetDefaultLayoutSetting();
    own->AddGroup(dealt);
    // Mixes the local list, not the model's groups, so that the cards arrive in no order and fall
    // into their groups afterwards.
    MYO_GameExtensions::Shuffle(cards);
    const double n = double(cards.size());
    for (int index = 0; index < cards.size(); ++index) {
        MYO_CardView* card = view->InstantiateCard();
        // The view gets a copy of the card, as it is thrown away with the deal's group; the views
        // that stay get the model's own records in LayOutGroups.
        card->Initialise(std::make_shared<MYO_CardVo>(*cards[index]));
        dealt->AddCardCell(card, false);
    }
    // With 4 s and 13 cards, the flights start 4 / 13 / 1.25, about 0.25 s, apart and each is
    // given 4 / 2.5 = 1.6 s, so several cards are in the air together.
    for (int index = 0; index < cards.size(); ++index)
        sequence.Insert(index * totalTime / n / 1.25, own->DealCard(index, totalTime / 2.5, true));
    // Of 4 s, the hand's change of visibility starts at 4 / 1.25 = 3.2 s and gets the remaining
    // 0.8 s.
    const double at = totalTime / 1.25;
    sequence.Insert(at, own->UpdateVisibility(true, totalTime - at));
    return sequence;
}

// Lays the wild card, then the open card, then closes up the hand. Of 4 s the first takes 0.8 s
// and the second 1.33 s, and (4 - 0.8 - 1.33) / 1.5, about 1.24 s, goes to ShowGroupCards, which
// uses half of it. A card that is missing is skipped and its share is not handed on.
Tween MYO_GameplayScreenMediator::DealTableCards(double totalTime)
{
    tableCardsSequence = Tween::Sequence(this);
    if (gameModel->WildCard) {
        MYO_CardView* wild = InstantiateCardView(*gameModel->WildCard);
        view->SetWildCard(wild);
        wild->SetVisibility(true, 0);
        tableCardsSequence.Append(view->WildCardCell()->DealCard(totalTime / 5, true));
    }
    if (const std::optional<MYO_CardVo> top = gameModel->GetOpenDeckCard(false)) {
        MYO_CardView* open = InstantiateCardView(*top);
        view->OpenDeckCardCell()->SetCard(open, true);
        tableCardsSequence.Append(view->OpenDeckCardCell()->DealCard(totalTime / 3, true));
        // Joined to the flight, so the open card changes its visibility while it travels; the wild
        // card above is made visible before it starts.
        tableCardsSequence.Join(open->SetVisibility(true, totalTime / 3, -1));
    }
    tableCardsSequence.Append(ShowGroupCards((totalTime - totalTime / 5 - totalTime / 3) / 1.5));
    return tableCardsSequence;
}

Tween MYO_GameplayScreenMediator::ShowGroupCards(double totalTime)
{
    // Without an own seat an empty sequence is returned, so the caller can append it without a
    // test.
    MYO_PlayerSeatView* own = OwnSeat();
    if (!own)
        return Tween::Sequence(this);
    // The real groups are laid out once the deal's group has closed up and been taken away;
    // earlier, the hand would show its cards twice.
    return own->ArrangeCardDefaultToGroups(totalTime * 0.5).OnComplete([this] { LayOutGroups(); });
}

// Builds the own hand anew from the model, with one cell for each group record and the cards in
// their places without a flight. It is used at the end of a deal and for each redraw.
void MYO_GameplayScreenMediator::LayOutGroups()
{
    MYO_PlayerSeatView* own = OwnSeat();
    if (!own)
        return;
    own->ResetGroupCell();
    for (MYO_GroupCardVo* record : gameModel->MyPlayerCardGroups.InOrder()) {
        MYO_GroupCell* group = view->InstantiateGroup();
        group->SetGroup(record);
        group->SetLayoutSetting();
        // The loop runs over a copy of the list, so it is not disturbed if adding the card's cell
        // changes the record's own list.
        for (const MYO_Card& card : QList(record->cardVos)) {
            MYO_CardView* cardView = view->InstantiateCard();
            card->isWildCard = gameModel->IsWildCard(*card);
            // The view takes the model's own card record, not a copy, so that a move of the view
            // and the groups in the model speak of the same card.
            cardView->Initialise(card);
            group->AddCardCell(cardView, true)->SetPosition();
            cardView->SetVisibility(true, 0);
        }
        own->AddGroup(group);
    }
    own->RebuildCardContainerLayout();
    own->EnableCardsInput();
    // False asks for the validation without sending the groups: the hand has just come from the
    // model, and the player has changed nothing. CreateGroup passes true.
    gameSignals->CalcuateGroupValidation.Dispatch(false);
    // The deal is over: from now on a turn's few are kept, and the result's rows, built in the turns' quiet frames.
    const int players = gameModel->CurrentTable ? int(gameModel->CurrentTable->players.size()) : 0;
    view->PrepareSpares(MYO_GameplayScreenView::TurnSpareCards, MYO_GameplayScreenView::TurnSpareGroups,
                        players * MYO_GameplayScreenView::ResultSpareCards);
}

// Makes a view for a card outside the hand's groups. The record is copied so that the wild mark
// does not reach the caller's card, and the mark is worked out here, so the model must know the
// wild card by now.
MYO_CardView* MYO_GameplayScreenMediator::InstantiateCardView(const MYO_CardVo& card)
{
    MYO_CardView* view = this->view->InstantiateCard();
    auto record = std::make_shared<MYO_CardVo>(card);
    record->isWildCard = gameModel->IsWildCard(card);
    view->Initialise(record);
    return view;
}

// Makes the open place show the top of the model's pile. The place is emptied first, so an empty
// pile also shows as empty.
void MYO_GameplayScreenMediator::ShowPreviousOpenDeckCard()
{
    view->OpenDeckCardCell()->Reset(false);
    const std::optional<MYO_CardVo> top = gameModel->GetOpenDeckCard(false);
    if (!top)
        return;
    MYO_CardView* card = InstantiateCardView(*top);
    view->OpenDeckCardCell()->SetCard(card, true);
    view->OpenDeckCardCell()->SetPosition();
    card->SetVisibility(true, 0);
}

// Plays the turning of the open pile into a new closed one. Up to five cards fly over, then the
// model takes the server's new open card and that card flies back. The input is shut meanwhile and
// opens again at the end if the turn is still the player's.
void MYO_GameplayScreenMediator::OnCloseDeckShuffle(const MYO_CloseDeckShuffle& shuffle)
{
    audioService->PlaySFX(MYO_AudioConstants::SHUFFLE);
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    // An earlier shuffle that still runs is finished first, so that its change of the piles is not
    // lost.
    shuffleCardsSequence.Complete();
    shuffleCardsSequence.Kill();
    shuffleCardsSequence = Tween::Sequence(this);
    MYO_OpenDeckCardCell* open = view->OpenDeckCardCell();
    MYO_CloseDeckCardCell* closed = view->CloseDeckCardCell();
    open->Reset(false);
    for (int index = 0; index < ShuffledCards; ++index) {
        // True takes the card off the model's pile, so each pass gets the next one down; false, as
        // used below, just looks at the top.
        const std::optional<MYO_CardVo> top = gameModel->GetOpenDeckCard(true);
        if (!top)
            break;
        MYO_CardView* card = InstantiateCardView(*top);
        Transform::SetWorldPosition(card, Transform::WorldPosition(open));
        Transform::SetWorldRotation(card, Transform::WorldRotation(open));
        card->SetVisibility(true, 0);
        closed->SetCard(card, true);
        // The card can be gone before its flight ends, for instance when its place is cleared, so
        // the callback holds a reference that it can test.
        const Ref<MYO_CardView> moving(card);
        Tween move = Tween::Sequence(this)
                         .Append(card->DealCard(closed, {0, 0}, {1, 1}, ANIMATIONSPEED, true))
                         .Join(card->SetVisibility(false, ANIMATIONSPEED / 1.5, 1))
                         .OnComplete([moving] {
                             if (moving)
                                 moving->deleteLater();
                         });
        // The flights start a fifth of ANIMATIONSPEED apart: the fifth card leaves at 4/5 of it
        // and lands at 9/5.
        shuffleCardsSequence.Insert(index * ANIMATIONSPEED / ShuffledCards, move);
    }
    // Copied, because the event does not live until the callback runs.
    const QString card = shuffle.openDeckCard;
    shuffleCardsSequence.AppendInterval(ShufflePause).AppendCallback([this, card] {
        view->OpenDeckCardCell()->Reset(false);
        gameModel->ShuffleCloseDeck(card);
        if (const std::optional<MYO_CardVo> top = gameModel->GetOpenDeckCard(false)) {
            MYO_CardView* shown = InstantiateCardView(*top);
            Transform::SetWorldPosition(shown, Transform::WorldPosition(view->CloseDeckCardCell()));
            view->OpenDeckCardCell()->SetCard(shown, true);
            tableCardsSequence = Tween::Sequence(this)
                                     .Append(view->OpenDeckCardCell()->DealCard(ANIMATIONSPEED, true))
                                     .Join(shown->SetVisibility(true, ANIMATIONSPEED, -1));
        }
    });
    shuffleCardsSequence.OnComplete([this] {
        if (!gameModel->IsMyTurn())
            return;
        // The status is read at the end, not when the shuffle began, because the turn can have
        // moved on from drawing to discarding during the flights.
        const QString& status = gameModel->GameStatus;
        UpdateTurnStatus(status == MYO_GameStatus::DRAW_CARD     ? MYO_TurnStatus::DRAW
                             : status == MYO_GameStatus::DISCARD ? MYO_TurnStatus::DISCARD
                                                                 : MYO_TurnStatus::NONE);
    });
    // Dispatched before the timer is set: the listener for this signal stops dialogTimer, and in
    // the other order the message would cancel its own hiding.
    gameSignals->ShowTableDialog.Dispatch(localizationService->GetText("MYO_Dialog_505"), false);
    // Only its own message: any later one stops it (see the listener of ShowTableDialog).
    dialogTimer = Schedule(ShuffleDialogTime, [this] { gameSignals->HideTableDialog.Dispatch(); });
}

// Turns and moves

void MYO_GameplayScreenMediator::StopAllTurns()
{
    for (const Ref<MYO_PlayerSeatView>& seat : view->PlayerSeats())
        if (seat)
            seat->StopTurn();
}

void MYO_GameplayScreenMediator::UpdateTurnStatus(MYO_TurnStatus status)
{
    // Stands before the early return, so the highlights follow the status even when the model
    // already has it.
    view->HighlightCardCells(status);
    // A throw, its answer and the next turn each close the turn: once is enough. The model's change refreshes the
    // buttons.
    if (status == MYO_TurnStatus::NONE && gameModel->TurnStatus() == status)
        return;
    Log("UpdateTurnStatus", "{0}", int(status));
    gameModel->UpdateTurnStatus(status);
}

void MYO_GameplayScreenMediator::OnPlayerTurn(const MYO_PlayerTurnResVo& turn)
{
    if (!IsAtTable("OnPlayerTurn", turn.playerId))
        return;
    // The turn can come while the deal is still being played. The animation is dropped and the
    // cards are laid out at once, so that the player does not lose time to it or act on a
    // half-dealt hand.
    if (dealCardsSequence.IsActive()) {
        dealCardsSequence.Kill();
        tableCardsSequence.Kill();
        DealingCards(0);
    }
    gameSignals->OnTurnChanged.Dispatch();
    gameModel->CurrentTable->dropPoints = turn.dropPoints;
    gameModel->UpdateStatus(turn.gameStatus);
    // Set before IsMyTurn is asked below, so that the answer is about this turn and not the last
    // one.
    gameModel->CurrentTurnId = turn.playerId;
    turnDeadline = turn.timeout;
    gameModel->CloseDeckCard =
        turn.closeDeckCard.isEmpty() ? std::nullopt : MYO_GameExtensions::ToCardVo(turn.closeDeckCard);
    if (tableModel->GamePlayInput)
        tableModel->GamePlayInput->HideTurnButtons();
    // The former player's timer must end before the new one starts, or two seats would run at
    // once.
    StopAllTurns();
    if (gameModel->IsMyTurn())
        OpenTurnInput(turn.gameStatus, turn.timeout);
    else
        UpdateTurnStatus(MYO_TurnStatus::NONE);
    // Bonus time goes with a turn that starts with the draw; one that starts at the discard gets
    // none.
    if (MYO_PlayerSeatView* seat = SeatOf(turn.playerId))
        seat->StartTurn(turn.timeout, turn.gameStatus == MYO_GameStatus::DRAW_CARD, gameModel->IsMyTurn(), false);
}

// Opens the input if more than TURNBUFFERTIME is left, and closes it otherwise, so that no move is
// begun too late to reach the server. With exactly the buffer left, the input stays closed.
void MYO_GameplayScreenMediator::OpenTurnInput(const QString& status, const QString& timeout)
{
    if (SecondsTo(timeout) - TURNBUFFERTIME > 0) {
        UpdateTurnStatus(status == MYO_GameStatus::DRAW_CARD     ? MYO_TurnStatus::DRAW
                             : status == MYO_GameStatus::DISCARD ? MYO_TurnStatus::DISCARD
                                                                 : MYO_TurnStatus::NONE);
        if (tableModel->GamePlayInput)
            tableModel->GamePlayInput->ShowTurnButtons();
        return;
    }
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    if (tableModel->GamePlayInput)
        tableModel->GamePlayInput->HideTurnButtons();
}

// Shows the own draw at once and then sends it; OnDrawResponse confirms it or has it repaired. Out
// of turn, or without a card, nothing happens.
void MYO_GameplayScreenMediator::DrawCard(const QString& cellOption, const MYO_Card& card)
{
    if (!gameModel->IsMyTurn() || !card)
        return;
    // Shutting the input first keeps a second draw from starting while the answer is under way.
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    // Before the flight: the card's view takes this very record.
    gameModel->PlayerDrawCard = {.initialised = true, .card = std::make_shared<MYO_CardVo>(*card)};
    // Remembered for a refusal: a card drawn from the open pile has to go back on it.
    drawnFrom = cellOption;
    AnimateDraw(gameModel->MyPlayerID, *card, cellOption, ANIMATIONSPEED);
    Send(MYO_RequestEndpoints::DRAW_CARD, std::make_shared<MYO_DrawcardReqVo>(card->ToString(), cellOption));
}

// Flies a drawn card from its pile to the player's seat, for the own draw before its answer and
// for the others' after the server's event. If the open pile's top is a different card, that is
// logged and the drawn card is shown all the same.
void MYO_GameplayScreenMediator::AnimateDraw(const QString& playerId, const MYO_CardVo& card, const QString& cellOption,
                                             double time)
{
    QQuickItem* start = view->CloseDeckCardCell();
    if (cellOption == MYO_CellOptions::OPENCARDCELL) {
        const std::optional<MYO_CardVo> top = gameModel->GetOpenDeckCard(true);
        if (!top || !top->EqualsCard(&card))
            Log("DrawCard", "The open pile's top {0} is not the drawn {1}", top ? top->ToString() : "",
                card.ToString());
        start = view->OpenDeckCardCell();
        // The top has left the model's pile above, so the place is redrawn now and shows the card
        // beneath while the drawn one flies.
        view->OpenDeckCardCell()->Reset(false);
        ShowPreviousOpenDeckCard();
    }
    MYO_CardView* cardView = InstantiateCardView(card);
    // As a child of the pile at position 0, the card starts its flight exactly on it.
    Transform::SetParent(cardView, start, Transform::Keep::Local);
    cardView->setPosition({0, 0});
    // The own hand holds the very record that its group does.
    if (IsMe(playerId) && gameModel->PlayerDrawCard.card)
        cardView->Vo = gameModel->PlayerDrawCard.card;
    // The last argument says whether the card may be seen: one from the open pile was visible to
    // everybody, one from the closed pile was not.
    gameSignals->OnDrawCard.Dispatch(playerId, cardView, time, cellOption == MYO_CellOptions::OPENCARDCELL);
}

// For another player the flight starts here. The own card is already flying, so the answer merely
// settles the model, opens the discard and ends the wait for the request.
void MYO_GameplayScreenMediator::OnDrawResponse(const MYO_DrawcardResVo& drawn)
{
    if (!IsAtTable("OnDrawResponse", drawn.playerId))
        return;
    const std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(drawn.card);
    gameModel->UpdateStatus(drawn.gameStatus);
    if (!card)
        return;
    if (!IsMe(drawn.playerId)) {
        AnimateDraw(drawn.playerId, *card, drawn.drawFrom, ANIMATIONSPEED);
        return;
    }
    gameModel->MyPlayerCards.append(std::make_shared<MYO_CardVo>(*card));
    UpdateTurnStatus(MYO_TurnStatus::DISCARD);
    // True means that the groups had to be corrected to the server's card, and the hand on the
    // screen is then laid out again from them.
    if (MYO_TableMoves::RepairDraw(*gameModel, *card))
        DealingCards(0);
    gameSignals->OnGroupCardChanged.Dispatch();
    resends.Answered(MYO_RequestEndpoints::DRAW_CARD);
}

// Plays the own throw and sends it, as a discard to the open place or as a declaration to the
// finish place. Out of turn, or with an empty cell, it does nothing.
void MYO_GameplayScreenMediator::ThrowCard(const QString& cellOption, MYO_CardCell* cell, double time)
{
    if (!gameModel->IsMyTurn() || !cell || !cell->CardView() || !cell->CardView()->Vo)
        return;
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    if (tableModel->GamePlayInput)
        tableModel->GamePlayInput->HideTurnButtons();
    if (MYO_PlayerSeatView* own = OwnSeat())
        own->StopTurn();
    // Keeps the record alive by itself, since the cell may lose its card view while the throw is
    // handled.
    const MYO_Card card = cell->CardView()->Vo;
    // The group's id is remembered so that a refused throw can put the card back where it was.
    // Other kinds of cell have no group to remember.
    if (auto* handCell = qobject_cast<MYO_PlayerCardCell*>(cell)) {
        gameModel->PlayerDiscardCard = {
            .initialised = true, .card = card, .groupId = handCell->Group() ? handCell->Group()->Id() : QString()};
    }
    AnimateThrow(gameModel->MyPlayerID, *card, cellOption, time, cell->CardView());
    if (cellOption == MYO_CellOptions::OPENCARDCELL) {
        Send(MYO_RequestEndpoints::DISCARD, std::make_shared<MYO_DiscardReqVo>(card->ToString()));
    } else if (cellOption == MYO_CellOptions::FINISHCARDCELL) {
        audioService->PlaySFX(MYO_AudioConstants::DECLARE);
        // After a declaration the groups are no longer sent, until the server refuses it or a
        // round starts; SendFinish does not go by this flag.
        canSendGroupReq = false;
        // The groups are sent without the thrown card, which travels beside them and may still be
        // in the model's hand at this point.
        Send(MYO_RequestEndpoints::DECLARE,
             std::make_shared<MYO_DeclareReqVo>(card->ToString(), MYO_TableMoves::GroupsWithout(*gameModel, *card)));
    }
}

// Puts a view of the card on its target and lets the seats fly it there. With a start the flight
// begins at that item; without one it is an automatic throw that comes from the player's seat. A
// place other than the two known ones is logged and nothing is shown.
void MYO_GameplayScreenMediator::AnimateThrow(const QString& playerId, const MYO_CardVo& card,
                                              const QString& cellOption, double time, QQuickItem* start)
{
    MYO_CardCell* target = nullptr;
    if (cellOption == MYO_CellOptions::OPENCARDCELL)
        target = view->OpenDeckCardCell();
    else if (cellOption == MYO_CellOptions::FINISHCARDCELL)
        target = view->FinishDeckCardCell();
    if (!target) {
        LogError("DiscardCard", "No place {0} to throw {1} to", cellOption, card.ToString());
        return;
    }
    MYO_CardView* cardView = InstantiateCardView(card);
    if (start) {
        Transform::SetWorldPosition(cardView, Transform::WorldPosition(start));
        Transform::SetWorldRotation(cardView, Transform::WorldRotation(start));
    }
    // The card belongs to its target before the flight starts, and the seat then moves it there,
    // so the place already holds it if the flight is cut short.
    target->SetCard(cardView, true);
    gameSignals->OnThrowCard.Dispatch(playerId, target, time, start == nullptr);
}

void MYO_GameplayScreenMediator::OnDiscardResponse(const MYO_DiscardResVo& thrown)
{
    if (!IsAtTable("OnDiscardResponse", thrown.playerId))
        return;
    // The pile in the model grows for every player's throw, the own included, since ThrowCard
    // leaves that to the server's answer.
    gameModel->AddOpenDeckCard(thrown.card);
    if (MYO_PlayerSeatView* seat = SeatOf(thrown.playerId))
        seat->StopTurn();
    const std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(thrown.card);
    if (!card)
        return;
    if (!IsMe(thrown.playerId)) {
        // Without a start item, so the card comes from the other player's seat.
        AnimateThrow(thrown.playerId, *card, MYO_CellOptions::OPENCARDCELL, ANIMATIONSPEED, nullptr);
        return;
    }
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    gameModel->MyPlayerCards.removeIf([&](const MYO_Card& held) { return held && held->EqualsCard(&*card); });
    // True means that the model's hand differed from the server's throw and was corrected, so hand
    // and open pile are drawn again.
    if (MYO_TableMoves::RepairThrow(*gameModel, *card)) {
        DealingCards(0);
        ShowPreviousOpenDeckCard();
    }
    gameSignals->OnGroupCardChanged.Dispatch();
    resends.Answered(MYO_RequestEndpoints::DISCARD);
}

void MYO_GameplayScreenMediator::SendGroups()
{
    // A frame later, once for every change of this frame: the move's own request goes first, and its frame stays light.
    if (!groupsDue)
        groupsDue = games::InTheNextFrame(*this, [this] {
            // Tested when the request is due, not when the change came: a declaration made in the
            // same frame still holds it back, and the groups are sent as they stand by then.
            if (!canSendGroupReq || gameModel->MyPlayerCardGroups.isEmpty())
                return;
            connection.Send(MYO_RequestEndpoints::GROUP_CARD,
                            MYO_GroupReqVo(MYO_TableMoves::GroupsOf(*gameModel, true)));
        });
}

void MYO_GameplayScreenMediator::CreateGroup(const QList<MYO_Card>& cards)
{
    MYO_PlayerSeatView* own = OwnSeat();
    if (!own || cards.isEmpty())
        return;
    // The record goes into the model first, and the new cell is then bound to that very record,
    // not to a copy.
    MYO_GroupCardVo& record = gameModel->MyPlayerCardGroups.Add(MYO_GroupCardVo());
    MYO_GroupCell* group = view->InstantiateGroup();
    group->SetGroup(&record);
    group->SetLayoutSetting();
    for (const MYO_Card& card : cards) {
        if (!card)
            continue;
        MYO_CardView* cardView = view->InstantiateCard();
        // The cards keep their own records as they move to new views, so the model's other
        // references to them stay true.
        cardView->Initialise(card);
        group->AddCardCell(cardView, true)->SetPosition();
        cardView->SetVisibility(true, 0);
    }
    own->AddGroup(group);
    gameModel->SelectedCards.clear();
    own->EnableCardsInput();
    // True, because the player has changed the groups and the server is to hear of it.
    gameSignals->CalcuateGroupValidation.Dispatch(true);
}

void MYO_GameplayScreenMediator::SendDrop()
{
    MVK_ConfirmationPopupVo dialog(MYO_PopupNames::CONFIRMATION_POPUP);
    dialog.LayerIndex = MVK_PanelConstants::PopupLayer + 1;
    dialog.Heading = "MYO_Gameplay_002";
    const auto& table = gameModel->CurrentTable;
    // When the points are unknown the text has a gap in their place, and the question can still be
    // asked.
    const QString points = table && table->dropPoints
        ? localizationService->LocalizeNumber(QString::number(*table->dropPoints))
        : QString();
    dialog.Message = Format("{0} {1} {2}", localizationService->GetText("MYO_DropPopup_1"), points,
                            localizationService->GetText("MYO_DropPopup_2"));
    // The text is already translated and put together, so the popup must not look it up as a key.
    dialog.IsMessageKey = false;
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    dialog.OnCreated = Guard([this](MVK_PanelView* panel) { dropPopup = panel; });
    dialog.OnYesButtonClicked = Guard([this] {
        // The popup outlives the turn's input: a drop after it would be refused.
        if (!gameModel->IsMyTurn() || gameModel->TurnStatus() == MYO_TurnStatus::NONE)
            return;
        UpdateTurnStatus(MYO_TurnStatus::NONE);
        if (tableModel->GamePlayInput)
            tableModel->GamePlayInput->HideTurnButtons();
        // The drop shows at once, before the answer. TakeBackRefusedMove sets the status back to
        // active if the server refuses.
        if (gameModel->CurrentTable && gameModel->CurrentTable->myPlayer)
            gameModel->CurrentTable->myPlayer->status = MYO_PlayerState::DROP;
        if (MYO_PlayerSeatView* own = OwnSeat())
            own->Drop();
        Send(MYO_RequestEndpoints::DROP, std::make_shared<MVK_SocketVo>());
    });
    OpenPanel(std::move(dialog));
}

void MYO_GameplayScreenMediator::OnDropResponse(const MYO_DropResVo& dropped)
{
    if (!IsAtTable("OnDropResponse", dropped.playerId))
        return;
    if (IsMe(dropped.playerId)) {
        resends.Answered(MYO_RequestEndpoints::DROP);
        const std::optional<int> points = gameModel->CurrentTable->dropPoints;
        gameSignals->ShowPlayerDialog.Dispatch(
            Format("{0} {1} {2}", localizationService->GetText("MYO_Gameplay_025"),
                   points ? localizationService->LocalizeNumber(QString::number(*points)) : QString(),
                   localizationService->GetText("MYO_Gameplay_026")));
    }
    // Repeats for the own player what SendDrop has done already, and is the first word of it for
    // the others.
    if (MYO_PlayerVo* player = gameModel->CurrentTable->GetPlayer(dropped.playerId))
        player->status = MYO_PlayerState::DROP;
    gameModel->CurrentTable->SetMyPlayer();
    if (MYO_PlayerSeatView* seat = SeatOf(dropped.playerId))
        seat->Drop();
}

void MYO_GameplayScreenMediator::OnDeclareResponse(const MYO_DeclareResVo& declared)
{
    if (!IsAtTable("OnDeclareResponse", declared.playerId))
        return;
    const std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(declared.card);
    // An invalid declaration costs the declarer the round: the finish place is cleared and the
    // player drops, while the others play on. That is why this branch returns without touching the
    // game's status or the timers.
    if (!declared.valid) {
        if (IsMe(declared.playerId)) {
            gameSignals->ShowPlayerDialog.Dispatch(localizationService->GetText("MYO_Gameplay_027"));
            resends.Answered(MYO_RequestEndpoints::DECLARE);
        }
        if (card)
            SyncFinishedCard(*card, false);
        if (MYO_PlayerVo* player = gameModel->CurrentTable->GetPlayer(declared.playerId))
            player->status = MYO_PlayerState::DROP;
        gameModel->CurrentTable->SetMyPlayer();
        if (MYO_PlayerSeatView* seat = SeatOf(declared.playerId))
            seat->Drop();
        return;
    }
    // The status first: stopping the seats keeps the dialog only while declaring.
    gameModel->UpdateStatus(declared.gameStatus);
    StopAllTurns();
    if (IsMe(declared.playerId)) {
        UpdateTurnStatus(MYO_TurnStatus::NONE);
        if (card)
            SyncFinishedCard(*card, true);
        // The own card is already on the finish place, put there by ThrowCard; another player's
        // has to be flown in, as the next branch does.
        gameSignals->OnGroupCardChanged.Dispatch();
        resends.Answered(MYO_RequestEndpoints::DECLARE);
    } else if (card) {
        AnimateThrow(declared.playerId, *card, MYO_CellOptions::FINISHCARDCELL, ANIMATIONSPEED, nullptr);
    }
    Declaring(declared.playerId, declared.timeout);
}

// Settles the own pending declaration. Refused as invalid, its card leaves the finish place.
// Accepted, the card stays, and place and hand are redrawn only if the model had to be corrected
// to the server's card.
void MYO_GameplayScreenMediator::SyncFinishedCard(const MYO_CardVo& card, bool valid)
{
    const DiscardData pending = gameModel->PlayerDiscardCard;
    if (!valid) {
        view->FinishDeckCardCell()->Reset(false);
        gameModel->PlayerDiscardCard.Reset();
        return;
    }
    if (MYO_TableMoves::RepairThrow(*gameModel, card)) {
        view->FinishDeckCardCell()->Reset(false);
        MYO_CardView* shown = InstantiateCardView(card);
        view->FinishDeckCardCell()->SetCard(shown, true);
        view->FinishDeckCardCell()->SetPosition();
        shown->SetVisibility(true, 0);
        DealingCards(0);
    }
    gameModel->PlayerDiscardCard.Reset();
}

// Starts the time in which the others arrange their hands after a declaration. The declarer just
// gets a message to wait; for the rest, the timers of the active seats run together to the same
// deadline, without bonus. It needs a current table.
void MYO_GameplayScreenMediator::Declaring(const QString& playerId, const QString& timeout)
{
    view->BackButtonInteractable(false, false);
    const MYO_TableVo& table = *gameModel->CurrentTable;
    // The declarer is told to wait, not to group and declare, whether or not the server has marked the own record.
    const bool ownDeclared = IsMe(playerId);
    if (table.myPlayer && table.myPlayer->Active()) {
        if (ownDeclared) {
            gameSignals->ShowTableDialog.Dispatch(localizationService->GetText("MYO_Dialog_502"), false);
        } else {
            const MYO_PlayerVo* declarer = table.GetPlayer(playerId);
            const QString name = declarer ? declarer->playerInfo.GetName() : QString();
            // The name is a player's own text, so it is escaped before it goes into a message that
            // may be read as markup.
            gameSignals->ShowTableDialog.Dispatch(
                Format(localizationService->GetText("MYO_Dialog_501"), Markup::Escape(name)), !IsMe(playerId));
        }
    }
    if (ownDeclared)
        return;
    for (const MYO_PlayerVo& player : table.players)
        if (MYO_PlayerSeatView* seat = player.Active() ? SeatOf(player.playerId) : nullptr)
            seat->StartTurn(timeout, false, table.IsMe(player.playerId), false);
}

void MYO_GameplayScreenMediator::SendFinish()
{
    connection.Send(MYO_RequestEndpoints::FINISH_DELARE, MYO_GroupReqVo(MYO_TableMoves::GroupsOf(*gameModel, false)));
}

// Three outcomes: the request is worth repeating and goes out again after a pause; it is refused
// for good and the move is taken back; or it is no tracked request and nothing happens.
void MYO_GameplayScreenMediator::OnException(const MVK_SocketVo& event)
{
    const auto exception = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    if (!exception)
        return;
    const std::shared_ptr<MVK_SocketVo> request = resends.ForException(exception->cause, exception->message);
    if (!request) {
        if (resends.Refused(exception->cause, exception->message))
            TakeBackRefusedMove(exception->cause);
        return;
    }
    const QString cause = exception->cause;
    // At most one repeat waits at a time, and a later exception replaces it.
    resendTimer.Stop();
    // Sent straight through the connection, so that the repeat is not noted as a new request. The
    // lambda shares ownership of the request, which therefore lives until then.
    resendTimer = Schedule(ResendDelay, [this, cause, request] { connection.Send(cause, *request); });
}

// Undoes in the model what a move had already shown, then redraws the table from it and reopens
// the turn if time is left. Draw and drop have their own branches; the last one serves the discard
// and the declaration, which both threw a card.
void MYO_GameplayScreenMediator::TakeBackRefusedMove(const QString& cause)
{
    using namespace MYO_RequestEndpoints;
    Log("TakeBackRefusedMove", "{0}", cause);
    if (cause == DRAW_CARD) {
        // The exchange takes the pending card and clears it in one step, so the move cannot be
        // taken back twice.
        const DrawCardData pending = std::exchange(gameModel->PlayerDrawCard, {});
        if (pending.card) {
            if (MYO_GroupCardVo* holder = gameModel->MyPlayerCardGroups.Holding(*pending.card))
                holder->RemoveCard(*pending.card);
            // AnimateDraw had taken this card off the model's pile. One from the closed pile needs
            // no such return.
            if (drawnFrom == MYO_CellOptions::OPENCARDCELL)
                gameModel->AddOpenDeckCard(pending.card->ToString());
        }
    } else if (cause == DROP) {
        // Still playing, with the hand that the model holds.
        if (auto& table = gameModel->CurrentTable; table && table->myPlayer)
            table->myPlayer->status = MYO_PlayerState::ACTIVE;
        if (MYO_PlayerSeatView* own = OwnSeat()) {
            own->SetState(MYO_PlayerState::ACTIVE);
            own->SetActiveScoreFrame(true);
        }
    } else {
        const DiscardData pending = std::exchange(gameModel->PlayerDiscardCard, {});
        // The card may still be in a group, if the throw had not yet reached the model; adding it
        // again would double it.
        if (pending.card && !gameModel->MyPlayerCardGroups.Holding(*pending.card)) {
            // Back to the group it left, or, when that is gone, to the last one or a new one.
            MYO_GroupCardVo* home = gameModel->MyPlayerCardGroups.Find(pending.groupId);
            if (!home) {
                const QList<MYO_GroupCardVo*> groups = gameModel->MyPlayerCardGroups.InOrder();
                home = groups.isEmpty() ? &gameModel->MyPlayerCardGroups.Add(MYO_GroupCardVo()) : groups.last();
            }
            home->AddCard(pending.card);
        }
        if (cause == DECLARE) {
            // A declaration had also filled the finish place and stopped the group requests, and
            // both are undone.
            view->FinishDeckCardCell()->Reset(false);
            canSendGroupReq = true;
        }
    }
    // The whole table as the model holds it, at once, as after a deal: the flights end, then the hand, the piles and
    // the wild card are laid out.
    gameSignals->OnDealCards.Dispatch();
    DealingCards(0);
    gameSignals->OnGroupCardChanged.Dispatch();
    // The turn goes on where the server has it, while its time lasts.
    if (!gameModel->IsMyTurn() || SecondsTo(turnDeadline) - TURNBUFFERTIME <= 0)
        return;
    const QString& status = gameModel->GameStatus;
    // A throw had stopped the seat's timer, and a draw leaves it running; it is started again only
    // in the first case.
    if (MYO_PlayerSeatView* own = OwnSeat(); own && !own->IsTurnRunning())
        own->StartTurn(turnDeadline, status == MYO_GameStatus::DRAW_CARD, true, false);
    OpenTurnInput(status, turnDeadline);
}

// The round's end, leaving, chat and reconnection

void MYO_GameplayScreenMediator::OnFinishResponse(const MYO_GameResultResponseVo& result)
{
    // The result popup stays open, because it may be showing already and is then just refreshed.
    ClosePopups();
    StopAllTurns();
    gameModel->UpdateResultData(result);
    ShowResultScreen();
}

void MYO_GameplayScreenMediator::OnRoundEnded(const MYO_GameResultResponseVo& result)
{
    gameSignals->OnRoundEnded.Dispatch();
    view->BackButtonInteractable(true, true);
    ClosePopups();
    appSignals->GetProfile.Dispatch(ProfileSource);
    StopAllTurns();
    gameSignals->HideTableDialog.Dispatch();
    // Set before ShowResultScreen, whose refresh signal has the result drawn from the model.
    gameModel->ResultDeclared = true;
    gameModel->UpdateResultData(result);
    ShowResultScreen();
}

// Shows or refreshes the result, but only to a player who has declared or once the round has
// ended. For one who is still arranging the hand, any open result is closed instead. It may be
// called repeatedly as further results come in.
void MYO_GameplayScreenMediator::ShowResultScreen()
{
    const std::optional<MYO_GameResultResponseVo>& result = gameModel->ResultVo;
    if (!result)
        return;
    const MYO_PlayerVo* own = result->GetPlayer(gameModel->MyPlayerID);
    if (!(own && own->HasDeclared()) && gameModel->GameStatus != MYO_GameStatus::ROUND_ENDED) {
        if (MVK_PanelView* popup = resultPopup.Get())
            panelSignals->ClosePanel.Dispatch(popup);
        resultPopup = nullptr;
        resultWaitingTime = 0;
        return;
    }
    // The popup names itself as it starts, before it is drawn: a second result in the frame that opened it, as a
    // "finishRes" and the "roundEnded" after it, only refreshes it.
    if (!resultPopup && std::exchange(resultOpenedIn, Clock::Get().Frame()) != Clock::Get().Frame()) {
        // The exchange stores the present frame and gives the former one: after an opening in
        // frame 100, a second call in frame 100 gets 100 back and opens nothing.
        MVK_PopupVo popup(MYO_PopupNames::RESULT_POPUP);
        popup.OnCreated = Guard([this](MVK_PanelView* panel) { resultPopup = panel; });
        OpenPanel(std::move(popup));
    }
    // Above 0 while a result counts down; OnMaintenance goes by it.
    resultWaitingTime = std::max(SecondsTo(result->timeout), 0.0);
    // The rows take the result's spares; none is built again before the next deal.
    view->PrepareSpares(MYO_GameplayScreenView::TurnSpareCards, MYO_GameplayScreenView::TurnSpareGroups);
    gameSignals->RefreshResultView.Dispatch();
}

// Asks before leaving, and closes without a question when told to close at once. A player who is
// waiting, or who has others at the table, sends a request and stays until its answer or the
// timer; one alone at the table just closes the game.
void MYO_GameplayScreenMediator::OnBackButtonClicked(bool closeAtOnce)
{
    const QString& status = gameModel->GameStatus;
    const bool waiting = status == MYO_GameStatus::WAITING;
    // Before a table has come there is nothing to leave: the game closes at once.
    if (closeAtOnce) {
        gameModel->IsPlayerLeftVoluntarily = true;
        gameSignals->CloseGame.Dispatch();
        return;
    }
    const QString request = waiting ? MYO_RequestEndpoints::LEAVE_WAITING_TABLE : MYO_RequestEndpoints::LEAVE_TABLE;
    // "No" stays and "Yes" leaves, so the buttons' keys go the other way round.
    const QString leaveKey = waiting || status == MYO_GameStatus::ROUND_ENDED || status == MYO_GameStatus::DECLARE_CARDS
        ? "Common_014"
        : "MYO_Gameplay_021";
    MVK_ConfirmationPopupVo dialog = games::LeaveQuestion(MYO_PopupNames::CONFIRMATION_POPUP, "Common_015", leaveKey);
    dialog.LayerIndex = MVK_PanelConstants::PopupLayer + 1;
    dialog.OnCreated = Guard([this](MVK_PanelView* panel) { quitPopup = panel; });
    // "Yes" means staying here, so the back button becomes usable again.
    dialog.OnYesButtonClicked = Guard([this] { view->BackButtonInteractable(true, true); });
    dialog.OnNoButtonClicked = Guard([this, request, waiting] {
        gameModel->IsPlayerLeftVoluntarily = true;
        // The own player is on the list too, so others are present from a size of 2.
        const bool others = gameModel->CurrentTable && gameModel->CurrentTable->players.size() > 1;
        if (waiting || others) {
            connection.Send(request, MVK_SocketVo());
            leaveTimer.Stop();
            leaveTimer = Schedule(LeavePatience, [this] {
                LogWarning("OnBackButtonClicked", "The leave had no answer: {0}", "closing");
                gameSignals->CloseGame.Dispatch();
            });
        } else {
            gameSignals->CloseGame.Dispatch();
        }
        audioService->StopSFX();
    });
    OpenPanel(std::move(dialog));
}

// The answer to leaving the matching. Accepted, the game closes; refused while a table is present,
// the player stays and gets the back button again.
void MYO_GameplayScreenMediator::OnLeaveWaitingTable(const MYO_LeaveTableResponseVo& left)
{
    leaveTimer.Stop();
    if (left.accepted) {
        gameSignals->CloseGame.Dispatch();
    } else if (!gameModel->CurrentTable) {
        // The server seated the player at a table that never came: leave that one, as the player asked.
        connection.Send(MYO_RequestEndpoints::LEAVE_TABLE, MVK_SocketVo());
        gameSignals->CloseGame.Dispatch();
    } else {
        view->BackButtonInteractable(true, true);
    }
}

void MYO_GameplayScreenMediator::OnPlayerLeft(const MYO_LeaveTableResponseVo& left)
{
    // Ends a glide first, so that the seat looked up below comes from the new numbering.
    shuffleSeatsSequence.Complete();
    if (IsMe(left.playerId)) {
        gameSignals->CloseGame.Dispatch();
        return;
    }
    MYO_TableVo& table = *gameModel->CurrentTable;
    const MYO_PlayerVo* player = table.GetPlayer(left.playerId);
    if (!player)
        return;
    // Looked up before the player is taken off the table, and tested later, since a player can be
    // listed without a seat.
    MYO_PlayerSeatView* seat = SeatOf(left.playerId);
    if (seat && gameModel->CurrentTurnId == left.playerId)
        seat->StopTurn();
    // The call may remove the record that `player` points to, so from here on the id is taken from
    // the event. When it answers false, the seat keeps showing the player.
    if (table.OnLeftPlayer(*player) && seat) {
        seat->ResetSeat();
        tableModel->Seats.remove(left.playerId);
    }
    table.SetMyPlayer();
}

void MYO_GameplayScreenMediator::OnMaintenance(const MYO_MaintenanceResVo& maintenance)
{
    // Stored even when false, so that the model also learns that the maintenance is off.
    gameModel->UnderMaintenance = maintenance.status;
    if (!maintenance.status)
        return;
    maintenanceTimer.Stop();
    // What is left of the shown result's countdown, not its length when it was shown.
    const double wait =
        resultWaitingTime > 0 && gameModel->ResultVo ? std::max(SecondsTo(gameModel->ResultVo->timeout), 0.0) : 0.0;
    // With 8 s left on a shown result the game closes after those 8 s, so the player can read it;
    // without one the wait is 0.
    maintenanceTimer = Schedule(wait, [this] { gameSignals->CloseGame.Dispatch(); });
}

void MYO_GameplayScreenMediator::OnMessageReceive(const MVK_MessageResponseVo& message)
{
    const QString current = gameModel->CurrentTable ? gameModel->CurrentTable->tableId : QString();
    if (message.tableId != current) {
        LogError("OnMessageReceive", "Table is mismatch :: Details current table id {0} Event table id {1}", current,
                 message.tableId);
        return;
    }
    // The sound goes with a message that was really delivered to a seat's chat.
    if (games::DeliverQuickMessage(*chatTable, message))
        audioService->PlaySFX(MVK_AudioConstants::MESSAGE_SFX);
}

void MYO_GameplayScreenMediator::OnEmojiReceive(const MVK_EmojiResponseVo& emoji)
{
    if (games::DeliverEmoticon(*chatTable, emoji))
        audioService->PlaySFX(MVK_AudioConstants::EMOJI_SFX);
}

// Restores the screen from the table that the server sent on reconnecting. A player still in the
// matching goes back to waiting; otherwise the model and the seats are filled before SyncTable
// plays the round's state onto them.
void MYO_GameplayScreenMediator::ReconnectGame()
{
    const auto reconnection = ReadEvent<MYO_ReconnectionResVo>(*gameModel->ReconnectedTable);
    // Cleared even if the record could not be read, so that it is not tried again at the next
    // registration.
    gameModel->ReconnectedTable.reset();
    if (!reconnection)
        return;
    gameSignals->HidePlayerDialog.Dispatch();
    gameModel->GameStatus = reconnection->gameStatus;
    gameModel->SelectedTableTypeVo = reconnection->tableType;
    appSignals->GetProfile.Dispatch(ProfileSource);
    if (reconnection->gameStatus == MYO_GameStatus::WAITING) {
        // The matching's deadline is set before the signal, so that its listeners find it in the
        // model.
        gameModel->SetMatchingTimeOut(reconnection->matchingTime.timeout);
        gameSignals->OnMatchingTable.Dispatch();
        return;
    }
    MYO_TableVo table = reconnection->table;
    // The table's type arrives beside the table, and it is copied in first because the number of
    // seats depends on it.
    table.tableType = reconnection->tableType;
    gameModel->OnJoinedTable(table);
    view->TableFrame().SetHasTable(true);
    if (!reconnection->closeDeckCard.isEmpty())
        gameModel->CloseDeckCard = MYO_GameExtensions::ToCardVo(reconnection->closeDeckCard);
    // The seats must be mapped before SyncTable, which deals to them and starts their timers.
    MapSeats();
    view->SetTableInfo(table.tableId, table.roundId, gameModel->GetGameVariationName());
    ShowWallet();
    view->SetActiveLoadingView(false, gameModel->GetTableDetails());
    SyncTable();
    SetVariationInfo();
    const QString& status = table.gameStatus;
    if ((status == MYO_GameStatus::DECLARE_CARDS || status == MYO_GameStatus::ROUND_ENDED)
        && !reconnection->declareCard.isEmpty()) {
        // After the redraw, the card of a declaration made while the player was away is put on the
        // finish place; a time of 0 leaves out the visible flight.
        if (const std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(reconnection->declareCard))
            AnimateThrow(table.currentTurn, *card, MYO_CellOptions::FINISHCARDCELL, 0, nullptr);
    }
}

} // namespace ostrel::rummy

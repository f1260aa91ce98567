/*
 * Runs the card table's screen: server events become model changes, seat and card movement and
 * popups, and the player's throws, leave and scoreboard requests go back over the connection.
 * OnRegister wires it up, after which a round passes through its start, the deal, the bid turns,
 * the card turns and the end of each hand. The table and the turn live in gameModel and the mapped
 * seats in tableModel, so handlers update the model before they ask whose turn it is. Timers,
 * next-frame steps and sequences are kept as members, so that a later event can stop one whose
 * moment has passed.
 */
#include "games/callbreak/table/TKO_GamePlayScreenMediator.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/session/ChatRecords.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/protocol/TKO_SocketConstants.h"
#include "games/callbreak/results/TKO_ResultPopupView.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"
#include "games/common/chat/ChatPopup.h"
#include "games/common/gameplay/Frames.h"
#include "games/common/gameplay/ScreenAhead.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

namespace ostrel::callbreak {

using namespace TKO_PanelConstants;
using namespace TKO_SocketConstants;
using namespace TKO_GameplayConstants;
using Check = games::TableEventGate::Check;

namespace {

constexpr double ResultDelay = 2.5;
constexpr double ResultAheadDelay = 0.5;
constexpr double ScoreboardButtonRest = 5;
constexpr double AutoThrowDelay = 1;
constexpr double ThrowTime = 0.2;
constexpr double ShowCardsTime = 0.25;

} // namespace

void TKO_GamePlayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    panelSignals->SetLandscape.Dispatch(gameModel->IsLandscapeOn());
    appModel->IsPlaying = true;
    // This listener and the clearing of the seats come before ReconnectGame. SyncTable dispatches
    // OnJoinedTable to have the seats mapped and then uses them at once; listening later would
    // leave it without seats, and clearing later would drop the ones just mapped.
    Listen(gameSignals->OnJoinedTable, &TKO_GamePlayScreenMediator::OnJoinedTable);
    tableModel->Seats.clear();
    view->SetActiveLoadingView(true, gameModel->GetTableDetails().value_or(QString()));
    const bool reconnecting = gameModel->IsReconnection();
    if (reconnecting)
        ReconnectGame();

    // Without a table no event of one is taken.
    gate = std::make_unique<games::TableEventGate>(games::TableEventGate::Game{
        .name = "TKO_GamePlayScreenMediator",
        .table = [this] { return std::optional(gameModel->CurrentTable() ? gameModel->CurrentTable()->tableId : "-"); },
        .mismatch = {},
    });
    namespace R = TKO_SocketConstants::TKO_ResponseEndpoints;
    using M = TKO_GamePlayScreenMediator;
    BindOwnTable(R::PLAYER_JOINED, "OnNewPlayerJoined", &M::OnNewPlayerJoined);
    BindOwnTable(R::LEAVE_TABLE, "OnPlayerLeave", &M::OnPlayerLeave);
    BindOwnTable(R::LEFTTABLE_RES, "OnPlayerLeave", &M::OnPlayerLeave);
    BindOwnTable(R::ROUND_STARTED, "OnRoundStarted", &M::OnRoundStarted);
    BindOwnTable(R::ROUND_ENDED, "OnRoundEnded", &M::OnRoundEnded);
    // Before the join is accepted, a search's end is another's: it would ask about a table the player may yet sit at.
    gate->On<MVK_SocketVo>(R::MATCHING_TIMEOUT, Check::None, [this](const MVK_SocketVo&) {
        if (HasTable("OnMatchingTimeout"))
            OnMatchingTimeout();
    });
    BindOwnTable(R::DEAL_CARDS, "OnDealCards", &M::OnDealCards);
    BindOwnTable(R::HAND_BID_TURN, "OnHandBidTurn", &M::OnHandBidTurn);
    BindOwnTable(R::HAND_BID_RES, "OnHandBidReponse", &M::OnHandBidReponse);
    BindOwnTable(R::PLAYER_TURN_RES, "OnNextTurn", &M::OnNextTurn);
    BindOwnTable(R::THROW_CARD_RES, "OnThrowCard", &M::OnThrowCard);
    BindOwnTable(R::HAND_ENDED, "OnHandCompleted", &M::OnHandCompleted);
    // The scoreboard and the game's end are bound without a table check, so their handlers ask
    // HasTable themselves before they touch any popup.
    gate->Bind(this, R::SCOREBOARD_RES, Check::None, &M::OnGetScoreboard);
    gate->Bind(this, R::GAME_ENDED, Check::None, &M::OnGameEnded);
    gate->Bind(this, R::DELIVER_MESSAGE, Check::None, &M::OnMessageReceive);
    gate->Bind(this, R::DELIVER_EMOJI, Check::None, &M::OnEmojiReceive);
    // Listening starts after the reconnection and the bindings, so an event meets a synced table
    // and a handler that is already in place.
    gate->Listen(connection);

    Listen(socketSignals->ForceLogout, [this] { gameSignals->CloseGame.Dispatch(); });
    // The own bid opens in the frame of its turn; a popup built while the table waits costs that frame nothing.
    games::BuildAhead(BidPopupName());
    Listen(gameSignals->OnHidbidClosed, [this] { handSelectionPopView = nullptr; });
    // A card played by the player's own hand, not by the last card's playing itself.
    Listen(gameSignals->ThrowCard, [this](QQuickItem* cardRect, const QString& card) {
        // Once set, the flag stays set here. A card let go out of turn leaves it as it was, and
        // ThrowCard then ignores that card.
        gameModel->PlayedHimself = gameModel->PlayedHimself || gameModel->IsMyTurn();
        ThrowCard(cardRect, card);
    });
    // The join request goes out last, when the handlers for its answer are in place. A
    // reconnecting player already has a table and sends none.
    Listen(view->OnButtonClicked, &TKO_GamePlayScreenMediator::OnButtonClicked);
    if (!reconnecting && gameModel->JoinTableReqVo)
        gameSignals->JoinTableReq.Dispatch(*gameModel->JoinTableReqVo);
}

void TKO_GamePlayScreenMediator::OnRemove()
{
    CloseHandBidPopup();
    gameSignals->GameplayScreenRemoved.Dispatch();
    MVK_EventMediator::OnRemove();
}

// The tag chooses the branch as well as the log text: exactly "OnRoundEnded" and "OnDealCards" are
// compared here, and other tags go to the model's own check. A renamed tag would silently switch
// branches. With no current table these two are refused, and the log shows an empty id.
bool TKO_GamePlayScreenMediator::IsOwnTable(const QString& tag, const QString& tableId) const
{
    if (tag != u"OnRoundEnded" && tag != u"OnDealCards")
        return gameModel->IsCurrentTable(tableId, tag);
    const TKO_TableVo* table = gameModel->CurrentTable();
    if (table && table->tableId == tableId)
        return true;
    // These two have words of their own.
    const QString event = tag == u"OnRoundEnded" ? "RoundEnded socket event" : "OnDealCardssocket event";
    MVK_Debug::LogError("<TKO_GamePlayScreenMediator/" + tag + "> Current table id " + (table ? table->tableId : "")
                        + " is different with " + event + " table id " + tableId);
    return false;
}

bool TKO_GamePlayScreenMediator::IsMe(const QString& playerId) const
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    return table && table->IsMe(playerId);
}

// An empty deadline counts as no time left. The callers that deal cards clamp the result at 0, so
// a deadline already past lays the hand out at once.
double TKO_GamePlayScreenMediator::SecondsTo(const QString& deadline) const
{
    return deadline.isEmpty() ? 0 : appModel->ServerTime.GetTimeSpan(deadline);
}

void TKO_GamePlayScreenMediator::StopAllTurns()
{
    for (const Ref<TKO_PlayerSeatView>& seat : tableModel->Seats)
        if (seat)
            seat->StopTurn();
}

// Runs for more than the first join: OnRoundStarted and SyncTable dispatch the same signal, so
// every round and every reconnection resets the view and maps the seats again. Whatever is shown
// on a seat, such as the dealer mark, has to be set after that dispatch.
void TKO_GamePlayScreenMediator::OnJoinedTable()
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    if (!table)
        return;
    view->ResetView();
    MapSeats();
    view->SetTableInfo(table->tableId, table->tableType.GetWinAmount(), gameModel->IsLandscapeOn());
    view->SetRound(table->roundNo, table->totalRounds);
    view->SetActiveLoadingView(false, gameModel->GetTableDetails().value_or(QString()));
}

// Sorts the table's own player list in place, not a copy, then asks SeatOrder which id sits at
// which place. Place n is the view's seat n, so the order must not be longer than playerSeatsView.
// An empty id leaves its place unmapped, and players beyond the places are logged and get no seat.
void TKO_GamePlayScreenMediator::MapSeats()
{
    TKO_TableVo* table = gameModel->CurrentTable();
    std::ranges::sort(table->players, {}, [](const TKO_TablePlayerVo& player) {
        return TKO_TableRules::GetIndexRelativeToId(player.playerId);
    });
    QStringList ids;
    for (const TKO_TablePlayerVo& player : table->players)
        ids.append(player.playerId);
    const QStringList order = TKO_TableRules::SeatOrder(ids, table->myPlayerId, int(view->playerSeatsView.size()));
    if (ids.size() > order.size())
        MVK_Debug::LogError(
            "<TKO_GamePlayScreenMediator/MapSeats> Seats lenth is less than to Current Table player count");
    for (int place = 0; place < order.size(); ++place) {
        if (const TKO_TablePlayerVo* player = order[place].isEmpty() ? nullptr : table->GetPlayer(order[place]))
            tableModel->MapPlayerSeat(*player, view->playerSeatsView[place]);
    }
}

void TKO_GamePlayScreenMediator::OnNewPlayerJoined(const TKO_PlayerJoinedResVo& joined)
{
    if (TKO_TableVo* table = gameModel->CurrentTable(); table && table->OnJoinedNewPlayer(joined.player))
        MapSeats();
}

// Answers both leave events. A refusal just gives the back button back, the player's own leave
// closes the game, and another player's leave frees a seat only while the table is WAITING. Once
// play has begun the seat stays mapped, so later events for that player still find it.
void TKO_GamePlayScreenMediator::OnPlayerLeave(const TKO_LeaveTableResponseVo& left)
{
    TKO_TableVo* table = gameModel->CurrentTable();
    if (!table)
        return;
    view->ScoreboardButtonInteractable(true);
    if (!left.accepted) {
        view->BackButtonInteractable(true);
        return;
    }
    if (table->IsMe(left.playerId)) {
        gameSignals->CloseGame.Dispatch();
        return;
    }
    if (table->gameStatus != TKO_GameStatus::WAITING)
        return;
    // The seat is looked up before OnLeftPlayer changes the table, and its entry in Seats goes
    // last, after the seat has been reset.
    TKO_PlayerSeatView* seat = SeatOf(left.playerId);
    if (table->OnLeftPlayer(table->GetPlayer(left.playerId)) && seat) {
        seat->ResetSeat();
        tableModel->Seats.remove(left.playerId);
    }
}

void TKO_GamePlayScreenMediator::OnMatchingTimeout()
{
    // Resetting the table first makes HasTable refuse a scoreboard or game end that arrives while
    // the question is open, as either would clear the popup or open another over it.
    gameModel->ResetTable();
    auto dialog = Confirmation("Common_005", "Confirmation_064", TKO_PopupNames::CONFIRMATION_POPUP);
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    // Values and services: the screen may be gone by the answer.
    const bool landscape = gameModel->IsLandscapeOn();
    const auto panels = panelSignals.Get();
    const auto signals = gameSignals.Get();
    dialog.OnYesButtonClicked = [panels, landscape] {
        panels->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(ByOrientation(
            landscape, TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT, TKO_ScreenNames::GAMEPLAY_SCREEN_LANDSCAPE)));
    };
    dialog.OnNoButtonClicked = [signals] { signals->CloseGame.Dispatch(); };
    OpenPanel(std::move(dialog));
}

// The model is updated before the signal because OnJoinedTable reads the current table from it.
// UpdateDealer follows the signal because it marks a seat, and the seats are mapped anew by that
// listener.
void TKO_GamePlayScreenMediator::OnRoundStarted(const TKO_TableVo& table)
{
    gameModel->UpdateTable(table);
    gameSignals->OnJoinedTable.Dispatch();
    view->SetRound(table.roundNo, table.totalRounds);
    gameSignals->OnRoundStarted.Dispatch();
    view->SetActiveWinamountObject(true);
    UpdateDealer();
    // The last round's bid popup was this round's spare.
    games::BuildAhead(BidPopupName(), view.Get());
    isEndAhead = true;
}

void TKO_GamePlayScreenMediator::BuildEndAhead()
{
    // The round's end opens the scoreboard; the last one's result is built as the game ends. Built once the deal has
    // closed the last scoreboard, the copy takes the memory that one gave back rather than more of its own.
    const TKO_TableVo* table = gameModel->CurrentTable();
    // The flag lets one bid turn per round do the building, the first one after OnRoundStarted.
    // The order of the tests matters: without a table the flag stays set for a later turn, while
    // in the last round it is used up and nothing is built. With 5 rounds, round 4 builds a
    // scoreboard and round 5 does not.
    if (!table || !std::exchange(isEndAhead, false) || table->roundNo >= table->totalRounds)
        return;
    games::BuildAhead(ByOrientation(gameModel->IsLandscapeOn(), TKO_PopupNames::SCOREBOARD_POPUP_PORTRAIT,
                                    TKO_PopupNames::SCOREBOARD_POPUP_LANDSCAPE),
                      view.Get());
}

// Every mark is cleared first, since the deal may have passed to another seat. With no dealer id,
// or a dealer without a seat, no mark remains.
void TKO_GamePlayScreenMediator::UpdateDealer()
{
    for (const Ref<TKO_PlayerSeatView>& seat : tableModel->Seats)
        if (seat)
            seat->SetDealer(false);
    const TKO_TableVo* table = gameModel->CurrentTable();
    if (TKO_PlayerSeatView* dealer = table && !table->dealerId.isEmpty() ? SeatOf(table->dealerId) : nullptr)
        dealer->SetDealer(true);
}

void TKO_GamePlayScreenMediator::OnRoundEnded(const TKO_RoundEndResVo& ended)
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    if (!table)
        return;
    // The pending automatic throw is stopped even when the round numbers differ; only the signal
    // depends on their matching.
    StopAutoThrow();
    if (ended.roundNo == table->roundNo)
        gameSignals->OnRoundEnded.Dispatch();
    else
        MVK_Debug::LogFormat("<TKO_GamePlayScreenMediator/OnRoundEnded> Current table round {0} is different with "
                             "RoundEnded socket event table round {1}",
                             table->roundNo, ended.roundNo);
}

void TKO_GamePlayScreenMediator::OnHandBidTurn(const TKO_HandBidTurnResVo& turn)
{
    BuildEndAhead();
    // Turn and status are stored before the popup is opened, because IsMyTurn and the check in the
    // popup's OnCreated read them. All turn timers stop before the new one starts, so at most one
    // seat counts down.
    gameModel->CurrentTurnId = turn.playerId;
    gameModel->UpdateStatus(turn.gameStatus);
    StopAllTurns();
    if (gameModel->IsMyTurn())
        OpenHandBidPopup();
    else
        CloseHandBidPopup();
    if (TKO_PlayerSeatView* seat = SeatOf(turn.playerId))
        seat->StartTurn(turn.timeout, IsMe(turn.playerId));
    gameSignals->OnGameEventReceived.Dispatch();
}

const QString& TKO_GamePlayScreenMediator::BidPopupName() const
{
    return ByOrientation(gameModel->IsLandscapeOn(), TKO_PopupNames::HAND_BID_SELECTION_POPUP_POTRAIT,
                         TKO_PopupNames::HAND_BID_SELECTION_POPUP_LANDSCAPE);
}

void TKO_GamePlayScreenMediator::OpenHandBidPopup()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    audioService->Vibrate();
    MVK_PopupVo popup(BidPopupName());
    // The popup may be created after the turn has moved on, so turn and status are checked again
    // at that point. The pointer is stored first, because CloseHandBidPopup closes what it points
    // to; checked the other way round, the late popup would stay open.
    popup.OnCreated = Guard([this](MVK_PanelView* popupView) {
        handSelectionPopView = popupView;
        if (!gameModel->IsMyTurn() || gameModel->GameStatus() != TKO_GameStatus::HAND_BID)
            CloseHandBidPopup();
    });
    OpenPanel(std::move(popup));
}

void TKO_GamePlayScreenMediator::OnHandBidReponse(const TKO_HandBidCallResVo& bid)
{
    gameModel->UpdateStatus(bid.gameStatus);
    TKO_PlayerSeatView* seat = SeatOf(bid.playerId);
    if (seat)
        seat->StopTurn();
    // The bid is recorded even if the player has no seat, because OnHandCompleted later takes it
    // from the table to show it beside the tricks won.
    if (TKO_TablePlayerVo* player = gameModel->CurrentTable()->GetPlayer(bid.playerId))
        player->handBid = bid.hand;
    if (seat)
        seat->EnableHandCall(true, bid.hand);
    CloseHandBidPopup();
    gameSignals->OnGameEventReceived.Dispatch();
}

// Does nothing when no popup is held, so handlers call it without asking. The pointer is cleared
// here as well as by OnHidbidClosed, so a second call cannot close the same popup again.
void TKO_GamePlayScreenMediator::CloseHandBidPopup()
{
    if (MVK_PanelView* popup = handSelectionPopView.Get())
        panelSignals->ClosePanel.Dispatch(popup);
    handSelectionPopView = nullptr;
}

void TKO_GamePlayScreenMediator::OnDealCards(const TKO_DealcardResVo& deal)
{
    StopAutoThrow();
    // The order counts from here on: the scoreboard's timer stops before the popup layer is
    // cleared, or a scoreboard waiting for the next frame would open over the deal. The hand is
    // assigned before DealingCards, which takes the number of slots to lay out from it.
    gameSignals->OnDealCards.Dispatch();
    scoreboardPopupTimer.Stop();
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    gameModel->UpdateStatus(deal.gameStatus);
    AssignHand(deal.cards, "OnDealCards");
    const double seconds = SecondsTo(deal.timeout);
    MVK_Debug::LogFormat("<TKO_GamePlayScreenMediator/OnDealCards> Deal time: {0}", seconds);
    DealingCards(std::max(seconds, 0.0));
    gameSignals->OnGameEventReceived.Dispatch();
}

void TKO_GamePlayScreenMediator::AssignHand(const QStringList& cards, const QString& tag)
{
    gameModel->AssignMyPlayerCards(cards);
    // Cards beyond the seat's slots would have no place in the hand and lie loose on the table: the hand is what
    // the seat can show, in the server's order.
    const TKO_PlayerSeatView* own = SeatOf(gameModel->MyPlayerID);
    // Without an own seat the limit is the hand's own size, so nothing is cut. With 15 cards for
    // 13 slots the log reports the last 2 and the hand is cut to the first 13.
    const int slots = own ? own->SlotCount() : int(gameModel->MyPlayerCards.size());
    if (gameModel->MyPlayerCards.size() <= slots)
        return;
    MVK_Debug::LogErrorFormat("<TKO_GamePlayScreenMediator/{0}> {1} cards for {2} slots: the last {3} are left out",
                              tag, gameModel->MyPlayerCards.size(), slots, gameModel->MyPlayerCards.size() - slots);
    gameModel->MyPlayerCards.resize(slots);
}

// Lays out the slots of every seat and deals the hand in MyPlayerCards into them. A positive
// totalTime spreads the cards over a sequence; zero places them at once, which ReconnectGame and
// SyncAutoThrow use to redraw the hand. Either way the sequence's completion turns the own cards
// up, so a caller that needs them sooner must complete it.
void TKO_GamePlayScreenMediator::DealingCards(double totalTime)
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    const int seats = int(tableModel->Seats.size());
    const int cards = int(gameModel->MyPlayerCards.size());
    const TKO_TableRules::DealTiming timing = TKO_TableRules::DealTimingFor(totalTime, seats, cards);
    static const QStringList ids{"PL1", "PL2", "PL3", "PL4"};
    // A deal still under way lands first, so that the slots laid out again let go of all of its cards.
    dealCardsSequence.Kill(true);
    // Stopped after the deal, not before: completing the deal runs its OnComplete, which may
    // itself start a new showCardsSequence, and that one would then play over the slots being laid
    // out.
    showCardsSequence.Kill();
    for (const QString& id : ids.mid(0, seats))
        if (TKO_PlayerSeatView* seat = SeatOf(id))
            seat->SetCells(cards, IsMe(id));

    dealCardsSequence = Tween::Sequence(this);
    dealtCards.clear();
    // Each card is placed in its slot as its flight begins: fifty-two at once would make the deal's first frame the
    // slowest of the game. A deal with no time lays the hand out at once.
    const auto deal = [this, flight = timing.flight](const QString& id, int k) {
        // For a timed deal this runs long after it was queued, so seat, table and hand are looked
        // up afresh. If the hand has shrunk meanwhile, a k beyond its end deals nothing.
        TKO_PlayerSeatView* seat = SeatOf(id);
        if (!seat || !gameModel->CurrentTable() || k >= gameModel->MyPlayerCards.size())
            return;
        const bool mine = IsMe(id);
        // Another seat's card lands out of sight behind that seat, so it is only seen in the air: one that does not
        // fly is not made, and one that flies goes back to the spares as it lands, for a later flight.
        if (!mine && flight <= 0)
            return;
        TKO_CardView* card = view->InstantiateCard();
        // Another player's card gets an empty value, as the client has no face to give it.
        card->Initialise(id, mine ? std::optional(gameModel->MyPlayerCards[k]) : std::optional(TKO_CardVo{}));
        seat->SetCard(k, card);
        Tween landing = seat->DealCard(k, flight, mine);
        if (!mine && k < seat->CardCells.size())
            landing.OnComplete([cell = Weak<TKO_PlayerCardCell>(seat->CardCells[k].Get())] {
                if (cell)
                    cell->Reset(false);
            });
        // The flights are kept apart from the sequence, which merely starts them; the completion
        // below needs them to land any still in the air.
        dealtCards.append(landing);
    };
    // With four seats, card k of the seat at place s leaves at (4k + s) steps: PL3's third card, k
    // = 2 and s = 2, at 10 steps. A missing seat is skipped before the time advances, so it leaves
    // no gap in the deal.
    double at = 0;
    // Round the table from PL1, whoever deals, a card to each at a time.
    for (int k = 0; k < cards; ++k) {
        for (const QString& id : ids.mid(0, seats)) {
            if (!SeatOf(id) || !table)
                continue;
            if (totalTime > 0) {
                dealCardsSequence.InsertCallback(at, [deal, id, k] { deal(id, k); });
                // The deck is gone once the own last card leaves it.
                if (k == cards - 1 && IsMe(id))
                    dealCardsSequence.InsertCallback(at, [this] { view->SetDeckActive(false); });
            } else {
                deal(id, k);
            }
            at += timing.step;
        }
    }
    // The last flight ends the deal.
    dealCardsSequence.AppendInterval(totalTime > 0 ? timing.flight : 0);
    // The completion is reached by the last flight or early, through Kill(true) or Complete(). It
    // therefore lands the remaining flights first, so that the own cards are in their slots when
    // they are turned up. The table is read again because the one seen at the start may have been
    // replaced.
    dealCardsSequence.OnStart([this] { view->SetDeckActive(true); }).OnComplete([this, totalTime] {
        for (const Tween& flight : std::exchange(dealtCards, {}))
            flight.Complete();
        view->SetDeckActive(false);
        const TKO_TableVo* table = gameModel->CurrentTable();
        if (TKO_PlayerSeatView* own = table ? SeatOf(table->myPlayerId) : nullptr)
            showCardsSequence = own->UpdateVisibility(true, totalTime > 0 ? ShowCardsTime : 0);
    });
}

void TKO_GamePlayScreenMediator::OnNextTurn(const TKO_PlayerTurnResVo& turn)
{
    // A lighting still queued belongs to an earlier turn and would make its cards playable in this
    // one. Each step that ends or replaces a turn stops it for that reason.
    lighting.Stop();
    // Completes the collection of the last trick at once, including the reset in its OnComplete,
    // so that the new turn does not play onto cards still being gathered.
    handCompleteSequence.Kill(true);
    CloseHandBidPopup();
    gameModel->UpdateStatus(turn.gameStatus);
    gameModel->CurrentTurnId = turn.playerId;
    for (const Ref<TKO_PlayerSeatView>& seat : tableModel->Seats) {
        if (!seat)
            continue;
        seat->EnableHandCall(false, 0);
        seat->StopTurn();
    }
    TKO_PlayerSeatView* own = SeatOf(gameModel->MyPlayerID);
    if (gameModel->IsMyTurn() && own) {
        // The last card counts only if its item is found in the hand; otherwise the turn goes the
        // usual way and the cards are lit.
        TKO_CardView* last =
            gameModel->MyPlayerCards.size() == 1 ? own->GetCard(gameModel->MyPlayerCards.first().ToString()) : nullptr;
        if (last) {
            // The last card plays itself, exactly as if the player had dragged it.
            StopAutoThrow();
            const Weak<TKO_CardView> card(last);
            // The text is copied and the item held weakly: if the item is gone a second later, the
            // card is still sent and DiscardCard makes a new one. Calling ThrowCard directly, not
            // through the signal, leaves PlayedHimself untouched.
            const QString text = last->CardText();
            autoThrowTimer = Schedule(AutoThrowDelay, [this, card, text] { ThrowCard(card.Get(), text); });
        } else {
            // Lit a frame later: the card that the last player threw, which comes with the turn, starts its flight
            // in a frame of its own.
            lighting = games::InTheNextFrame(*this, [this, cards = turn.cards] {
                if (TKO_PlayerSeatView* seat = gameModel->IsMyTurn() ? SeatOf(gameModel->MyPlayerID) : nullptr)
                    seat->ActiveCards(cards);
            });
        }
    }
    if (TKO_PlayerSeatView* seat = SeatOf(turn.playerId))
        seat->StartTurn(turn.timeout, gameModel->IsMyTurn());
    gameSignals->OnGameEventReceived.Dispatch();
}

// Plays the card without waiting for the server: it flies and the seat's timer stops, then the
// request is sent. Being out of turn ends the call at once, which also stops an automatic throw
// whose turn has passed and a second throw once the turn has moved on.
void TKO_GamePlayScreenMediator::ThrowCard(QQuickItem* cardRect, const QString& card)
{
    if (!gameModel->IsMyTurn())
        return;
    lighting.Stop();
    const TKO_ThrowCardReqVo request(card);
    TKO_PlayerSeatView* seat = SeatOf(gameModel->CurrentTurnId);
    const int index = seat ? seat->GetCardCellIndex(card) : -1;
    gameModel->ThrowCard.index = index;
    if (index >= 0) {
        seat->DeactiveCards(index);
        seat->StopTurn();
        DiscardCard(seat->PlayerId(), card, ThrowTime, cardRect);
    } else {
        // Not shown, but still sent: the server's answer puts the card on the trick, and no card stays playable
        // meanwhile.
        MVK_Debug::LogError(seat ? "<TKO_GamePlayScreenMediator/ThrowCard> " + card + " is not in the hand"
                                 : QString("<TKO_GamePlayScreenMediator/ThrowCard> The player has no seat"));
        if (TKO_PlayerSeatView* own = SeatOf(gameModel->MyPlayerID))
            own->DeactiveCards(-1);
    }
    gameModel->ThrowCard.throwCard = TKO_CardVo::Parse(card);
    // Records whether the card was really shown flying. OnThrowCard reads this to tell a throw
    // that needs checking against the server's answer from one it must still put on the table.
    gameModel->ThrowCard.initialised = index >= 0;
    connection.Send(TKO_RequestEndpoints::THROW_CARD, request);
}

// Hands a card to the OnThrowCard signal, whose listeners move it. If start is the very card being
// played, that item is moved over, keeping its world position so that it does not jump. Otherwise
// a new card is made, placed where start is if there is one.
void TKO_GamePlayScreenMediator::DiscardCard(const QString& playerId, const QString& card, double duration,
                                             QQuickItem* start)
{
    // The own card flies on from the hand, its face laid out already; it leaves the slot, which gives back what it
    // holds as the hand closes up.
    auto* held = qobject_cast<TKO_CardView*>(start);
    if (held && held->PlayerId == playerId && held->CardText() == card) {
        Transform::SetParent(held, view->deckContainer, Transform::Keep::World);
        gameSignals->OnThrowCard.Dispatch(playerId, held, duration, false);
        return;
    }
    TKO_CardView* cardView = view->InstantiateCard();
    cardView->Initialise(playerId, card);
    if (start) {
        Transform::SetWorldPosition(cardView, Transform::WorldPosition(start));
        Transform::SetWorldRotation(cardView, Transform::WorldRotation(start));
    }
    // The last argument is true when the card has no starting place of its own, as for other
    // players' throws and cards restored on reconnection.
    gameSignals->OnThrowCard.Dispatch(playerId, cardView, duration, start == nullptr);
}

void TKO_GamePlayScreenMediator::OnThrowCard(const TKO_ThrowCardResVo& thrown)
{
    lighting.Stop();
    if (TKO_PlayerSeatView* own = SeatOf(gameModel->MyPlayerID))
        own->DeactiveCards(-1);
    if (TKO_PlayerSeatView* seat = SeatOf(thrown.playerId))
        seat->StopTurn();
    gameModel->UpdateStatus(thrown.gameStatus);
    if (IsMe(thrown.playerId)) {
        // The card leaves the model's hand here, on the server's word, not when it is thrown.
        // Until then MyPlayerCards still holds it, which lets SyncAutoThrow put a wrongly shown
        // card back.
        gameModel->MyPlayerCards.removeIf([&](const TKO_CardVo& held) { return held.EqualsCard(thrown.card); });
        // An own throw already shown is just compared with the answer; going on to DiscardCard
        // would put a second copy of it on the table.
        if (gameModel->ThrowCard.initialised) {
            SyncAutoThrow(thrown.card);
            return;
        }
    }
    DiscardCard(thrown.playerId, thrown.card, ThrowTime, nullptr);
}

void TKO_GamePlayScreenMediator::SyncAutoThrow(const QString& card)
{
    const std::optional<TKO_CardVo>& shown = gameModel->ThrowCard.throwCard;
    if (shown && shown->EqualsCard(card))
        return;
    // The server played another card, as when the player's time ran out. The own card may still be on its way to
    // the slot: it lands first, so that emptying the slot takes it too.
    if (TKO_PlayerSeatView* own = SeatOf(gameModel->MyPlayerID))
        own->throwCardSequence.Kill(true);
    if (const Ref<TKO_TrickCardCell> cell = tableModel->TrickCells.value(gameModel->MyPlayerID))
        cell->Reset(false);
    // Redraws the hand from the model, which corrects both cards. If A was shown but the server
    // played B, OnThrowCard has removed only B, so A returns to the hand and B is then put on the
    // trick with no flight time.
    DealingCards(0);
    DiscardCard(gameModel->MyPlayerID, card, 0, nullptr);
    gameModel->ThrowCard.initialised = false;
}

// Clearing the throw's flag here makes the next hand start with no throw shown. The score is
// written on the winner's seat before the trick is gathered, and a winner without a seat or
// without an entry in the table gets none.
void TKO_GamePlayScreenMediator::OnHandCompleted(const TKO_HandEndResVo& ended)
{
    lighting.Stop();
    StopAllTurns();
    gameModel->ThrowCard.initialised = false;
    gameSignals->OnHandCompleted.Dispatch();
    const double seconds = SecondsTo(ended.timeout);
    TKO_PlayerSeatView* winner = SeatOf(ended.winnerId);
    const TKO_TablePlayerVo* player = gameModel->CurrentTable()->GetPlayer(ended.winnerId);
    if (winner && player)
        winner->SetHand(ended.handScore, player->handBid);
    DisCardTableCards(ended.winnerId, seconds);
}

void TKO_GamePlayScreenMediator::DisCardTableCards(const QString& winnerId, double seconds)
{
    TKO_PlayerSeatView* winner = SeatOf(winnerId);
    if (!winner) {
        MVK_Debug::LogError("<TKO_GamePlayScreenMediator/OnHandCompleted> The winner " + winnerId + " has no seat");
        return;
    }
    const TKO_TableRules::Collection collection = TKO_TableRules::CollectionFor(seconds);
    QQuickItem* collectCell = winner->ThrowCardContainer();
    // The earlier collection is completed, not dropped, because its OnComplete resets the
    // container of the trick's winner. It has to happen before the cells are read below.
    handCompleteSequence.Kill(true);
    handCompleteSequence = Tween::Sequence(this);
    // The flights are joined, so all cards move together to the winner. An empty cell is logged
    // and passed over, and a hand with missing cards is still collected.
    for (auto cell = tableModel->TrickCells.begin(); cell != tableModel->TrickCells.end(); ++cell) {
        if (cell.value() && cell.value()->IsInitialized())
            handCompleteSequence.Join(
                cell.value()->HandCompleted(collectCell, {0, 0}, collection.flight, collection.resets));
        else
            MVK_Debug::Log("<TKO_GamePlayScreenMediator/OnHandCompleted> PlayerID " + cell.key()
                           + "'s Player trick card is Empty");
    }
    // A negative pulseAt means the collection has no pulse.
    if (collection.pulseAt >= 0)
        handCompleteSequence.Insert(collection.pulseAt, winner->PlayHandCompletedAnimation());
    const Weak<TKO_PlayerSeatView> seat(winner);
    handCompleteSequence.OnComplete([seat] {
        if (seat)
            seat->ThrowCardContainer()->Reset(false);
    });
}

bool TKO_GamePlayScreenMediator::HasTable(const QString& tag) const
{
    if (gameModel->CurrentTable())
        return true;
    // Before the join or after a search ran out: another table's end would clear this screen's dialogs.
    MVK_Debug::LogError("<TKO_GamePlayScreenMediator/" + tag + "> No current table: the event is skipped");
    return false;
}

void TKO_GamePlayScreenMediator::OnGetScoreboard(const TKO_ScoreBoardResVo& scoreboard)
{
    if (!HasTable("OnGetScoreboard"))
        return;
    if (games::ChatPopupView* chat = chatTable->Popup())
        chat->ResetChatPopup(true);
    // The answer ends the button's rest early; the 5 s timer from OnButtonClicked serves when no
    // answer comes.
    scoreboardButtonTimer.Stop();
    view->ScoreboardButtonInteractable(true);
    gameModel->ScoreBoardVo = scoreboard;
    // Totals go into the table at once, while the seats show them a frame later from a copy of the
    // lines, so the delayed step does not depend on this event or on the table.
    TKO_TableVo* table = gameModel->CurrentTable();
    for (const Scoreboard& line : scoreboard.scoreboard)
        if (TKO_TablePlayerVo* player = table ? table->GetPlayer(line.playerId) : nullptr)
            player->totalScore = line.totalScore;
    // The seats' points are laid out a frame later, as the popup opens over them: the round's end or the game's
    // often comes in the same frame.
    pointsShowing = games::InTheNextFrame(*this, [this, lines = scoreboard.scoreboard] {
        for (const Scoreboard& line : lines)
            if (TKO_PlayerSeatView* seat = SeatOf(line.playerId))
                seat->SetPoints(line.totalScore);
    });
    // Opened in the next frame: a deal or the game's end that comes with it would close it unseen, and building it in
    // the frame of the event would make that the slowest of the round. A wait of no time would end in this frame's
    // own step.
    scoreboardPopupTimer.Stop();
    scoreboardPopupTimer = games::InTheNextFrame(*this, [this] {
        const bool landscape = gameModel->IsLandscapeOn();
        OpenPanel(TKO_ScoreboardPopVo(ByOrientation(landscape, TKO_PopupNames::SCOREBOARD_POPUP_PORTRAIT,
                                                    TKO_PopupNames::SCOREBOARD_POPUP_LANDSCAPE),
                                      landscape));
    });
}

void TKO_GamePlayScreenMediator::OnGameEnded(const TKO_GameEndedResVo& ended)
{
    if (!HasTable("OnGameEnded"))
        return;
    // The chat rests once the game is over.
    if (games::ChatPopupView* chat = chatTable->Popup())
        chat->ResetChatPopup(false);
    // Stopping both timers first lets a repeated event restart the wait instead of opening two
    // results. The scoreboard's timer stops before the layers are cleared, or its popup would open
    // over the winners' animation.
    resultTimer.Stop();
    resultAhead.Stop();
    StopAllTurns();
    gameModel->ResultDecalred = true;
    scoreboardPopupTimer.Stop();
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    for (const QString& id : ended.Winners())
        if (TKO_PlayerSeatView* seat = SeatOf(id))
            seat->ShowWinAnimaton();
    view->ShowResult();
    // The result opens after the winners' animation: built meanwhile, out of the end's own frames, it takes the
    // memory of the cards let go.
    resultAhead = Schedule(ResultAheadDelay, [this] {
        view->ReleaseCards();
        games::BuildAhead(ByOrientation(gameModel->IsLandscapeOn(), TKO_PopupNames::RESULT_POPUP_PORTRAIT,
                                        TKO_PopupNames::RESULT_POPUP_LANDSCAPE),
                          view.Get());
    });
    // The table id and the event are copied now, since the current table may be gone when the
    // result opens 2.5 s later.
    const QString roomCode = gameModel->CurrentTable() ? gameModel->CurrentTable()->tableId : QString();
    resultTimer = Schedule(ResultDelay, [this, roomCode, ended] {
        OpenPanel(TKO_ResultPopupVo(ByOrientation(gameModel->IsLandscapeOn(), TKO_PopupNames::RESULT_POPUP_PORTRAIT,
                                                  TKO_PopupNames::RESULT_POPUP_LANDSCAPE),
                                    roomCode, ended));
    });
    analyticsService->LogEvent("game_played", {});
    analyticsService->LogEvent("callbreak_played", {});
}

void TKO_GamePlayScreenMediator::OnMessageReceive(const MVK_MessageResponseVo& message)
{
    // The sound plays only if the message was delivered, and emojis follow the same rule.
    if (games::DeliverQuickMessage(*chatTable, message))
        audioService->PlaySFX(MVK_AudioConstants::MESSAGE_SFX);
}

void TKO_GamePlayScreenMediator::OnEmojiReceive(const MVK_EmojiResponseVo& emoji)
{
    if (games::DeliverEmoticon(*chatTable, emoji))
        audioService->PlaySFX(MVK_AudioConstants::EMOJI_SFX);
}

void TKO_GamePlayScreenMediator::OnButtonClicked(const QString& action)
{
    if (action == u"scoreboard") {
        scoreboardButtonTimer.Stop();
        scoreboardButtonTimer = Schedule(ScoreboardButtonRest, [this] { view->ScoreboardButtonInteractable(true); });
        connection.Send(TKO_RequestEndpoints::GET_SCOREBOARD, MVK_SocketVo());
        return;
    }
    if (action != u"leaveTable")
        return;
    auto dialog = games::LeaveQuestion(TKO_PopupNames::CONFIRMATION_POPUP);
    // Agreeing merely sends the request. The game closes when OnPlayerLeave gets the accepted
    // answer, and a refusal turns the back button on again there, as declining does here.
    dialog.OnYesButtonClicked = Guard([this] {
        connection.Send(TKO_RequestEndpoints::LEAVE_TABLE, MVK_SocketVo());
        audioService->StopSFX();
    });
    dialog.OnNoButtonClicked = Guard([this] { view->BackButtonInteractable(true); });
    OpenPanel(std::move(dialog));
}

// Needs a current table; ReconnectGame calls it after SyncTable has set one and mapped the seats.
void TKO_GamePlayScreenMediator::ShowScores()
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    for (const TKO_TablePlayerVo& player : table->players)
        if (TKO_PlayerSeatView* seat = SeatOf(player.playerId))
            seat->SetPoints(player.totalScore);
}

// Rebuilds the screen from the stored reconnection event, picking up in the phase the table is in.
// SyncTable comes first, since the table, the seats and the turn used below are its work. An event
// that cannot be read leaves the screen as it was.
void TKO_GamePlayScreenMediator::ReconnectGame()
{
    StopAutoThrow();
    const auto reconnection = ReadEvent<TKO_ReconnectionResVo>(*gameModel->ReconnectedTable);
    if (!reconnection)
        return;
    SyncTable(*reconnection);
    const TKO_TableVo* table = gameModel->CurrentTable();
    const QString& status = table->gameStatus;
    TKO_PlayerSeatView* own = SeatOf(table->myPlayerId);
    if (status == TKO_GameStatus::WAITING) {
        // SyncTable may have started a timer for the current turn. While waiting, at a round's
        // start and during a deal nobody is to move, so those branches stop it again.
        StopAllTurns();
        view->SetActiveWinamountObject(false);
        return;
    }
    ShowScores();
    if (status == TKO_GameStatus::ROUND_STARTED) {
        StopAllTurns();
        gameSignals->OnRoundStarted.Dispatch();
    } else if (status == TKO_GameStatus::DEAL_CARDS) {
        StopAllTurns();
        AssignHand(reconnection->cards, "ReconnectGame");
        // The deal is played in the time it has left, so the player sees it end on the server's
        // deadline.
        DealingCards(std::max(SecondsTo(table->timeout), 0.0));
    } else if (status == TKO_GameStatus::HAND_BID) {
        AssignHand(reconnection->cards, "ReconnectGame");
        DealingCards(0);
        // A bid of 0 stands for none made yet, so those seats show no call.
        for (const TKO_TablePlayerVo& player : table->players)
            if (TKO_PlayerSeatView* seat = player.handBid != 0 ? SeatOf(player.playerId) : nullptr)
                seat->EnableHandCall(true, player.handBid);
        if (gameModel->IsMyTurn())
            OpenHandBidPopup();
    } else if (status == TKO_GameStatus::PLAYING) {
        AssignHand(reconnection->cards, "ReconnectGame");
        // The hand is laid out before the trick is restored, because DealingCards lays out the
        // slots anew. The cards on the table then go down with no flight time.
        DealingCards(0);
        for (const TKO_TablePlayerVo& player : table->players) {
            if (player.currentCard.isEmpty())
                continue;
            MVK_Debug::Log("<TKO_GamePlayScreenMediator/ReconnectGame> On the table: " + player.currentCard);
            DiscardCard(player.playerId, player.currentCard, 0, nullptr);
        }
        if (gameModel->IsMyTurn() && own) {
            MVK_Debug::LogFormat("<TKO_GamePlayScreenMediator/ReconnectGame>On Reconnection Local player turn {0}",
                                 reconnection->playablecards.size());
            audioService->Vibrate();
            // The hand is laid out by the deal, which ends in a frame; the cards light once it has.
            dealCardsSequence.Complete();
            own->ActiveCards(reconnection->playablecards);
        }
    }
}

// The order carries the work: the model takes the table, the signal has the seats mapped, and only
// then can the dealer, the tricks and the turn be shown on them.
void TKO_GamePlayScreenMediator::SyncTable(const TKO_ReconnectionResVo& reconnection)
{
    lighting.Stop();
    gameModel->ThrowCard.initialised = false;
    const TKO_TableVo& table = reconnection.table;
    const bool waiting = table.gameStatus == TKO_GameStatus::WAITING;
    // A deadline is passed on only while waiting for players; in any other phase, or without one,
    // it is "0".
    gameModel->OnJoinedTable(table, waiting && !table.timeout.isEmpty() ? table.timeout : "0");
    gameModel->CurrentTurnId = table.currentTurn;
    gameSignals->OnJoinedTable.Dispatch();
    view->SetActiveWinamountObject(true);
    UpdateDealer();
    // During the bidding there are no tricks to set against the bids, so the seats are left to
    // ReconnectGame, which shows the calls.
    if (table.gameStatus != TKO_GameStatus::HAND_BID)
        for (const TKO_TablePlayerVo& player : table.players)
            if (TKO_PlayerSeatView* seat = player.handBid != 0 ? SeatOf(player.playerId) : nullptr)
                seat->SetHand(player.currentHand, player.handBid);
    StopAllTurns();
    if (TKO_PlayerSeatView* seat = table.currentTurn.isEmpty() ? nullptr : SeatOf(table.currentTurn))
        seat->StartTurn(table.timeout, table.IsMe(table.currentTurn));
}

} // namespace ostrel::callbreak

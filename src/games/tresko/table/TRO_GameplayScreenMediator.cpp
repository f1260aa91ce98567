/*
 * Stands between Tresko's connection and the table screen. OnRegister first restores a table left
 * by a reconnection, then connects the view's signals and the server's events, and asks to join if
 * nothing was restored. Events are read as records and handed to the view, mostly after HasTable
 * has found a table to apply them to. A whole table goes through OnJoinedTable, which may lead on
 * to a side show, a round's end or a rebuy. In the other direction, buttons pass through
 * OnButtonClicked and SendAction to become requests.
 */
#include "games/tresko/table/TRO_GameplayScreenMediator.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelConstants.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/session/ChatRecords.h"
#include "core/socket/SessionRecords.h"
#include "games/common/chat/ChatPopup.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/match/protocol/TRO_SocketConstants.h"
#include "platform/json/Json.h"

namespace ostrel::tresko {

using namespace TRO_PanelConstants;
using namespace TRO_SocketConstants;
namespace R = TRO_SocketConstants::TRO_ResponseEndpoints;
namespace Q = TRO_SocketConstants::TRO_RequestEndpoints;

namespace {

constexpr double MaintenanceDelay = 5;
const QString StillProcessing = "Still processing your previous request";

} // namespace

games::SeatedLeaveNames TRO_GameplayScreenMediator::LeaveNames() const
{
    return {.lobbyScreen = TRO_ScreenNames::LobbyScreen,
            .confirmationPopup = TRO_PopupNames::ConfirmationPopup,
            .inactivityMessage = "Confirmation_060",
            .gameOverMessage = "TRO_Gameplay_506"};
}

// More than a question: when there is a table, the waiting seats are filled before the caller
// applies its event. An event that comes before any table is logged and dropped, not kept for
// later.
bool TRO_GameplayScreenMediator::HasTable(const QString& event) const
{
    if (view->HasTable()) {
        // An event may speak of a seat that the table has not filled yet.
        view->FillWaitingSeats();
        return true;
    }
    LogWarning("OnTableEvent", "Ignoring '{0}' before any table.", event);
    return false;
}

void TRO_GameplayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // Every event of the connection is for the table on screen: none is checked against it.
    gate = std::make_unique<games::TableEventGate>(games::TableEventGate::Game{
        .name = "TRO_GameplayScreenMediator", .table = [] { return std::nullopt; }, .mismatch = {}});

    // The stored envelope is copied and cleared at once, so the next opening of the screen does
    // not rebuild the same table.
    if (gameModel->ReconnectedTable) {
        isReconnected = true;
        const MVK_SocketVo envelope = *gameModel->ReconnectedTable;
        gameModel->ReconnectedTable.reset();
        const auto table = ReadEvent<TRO_JoinTableResponseVo>(envelope);
        // A table that is still waiting is not shown as joined. The same envelope is read a second
        // time for the matching timeout, and the screen stays with the search.
        if (table && table->gameStatus == TRO_GameStatus::Waiting) {
            if (const auto matching = ReadEvent<TRO_MatchingTimeoutVo>(envelope))
                OnMatchingTimeout(*matching);
        } else if (table) {
            OnJoinedTable(envelope);
        } else {
            // No join request goes out after a reconnection, so an unreadable table would leave
            // the screen with nothing to wait for.
            OpenScreen(TRO_ScreenNames::LobbyScreen);
        }
    }

    chatTable->SetScreen(view.Get());
    Listen(view->OnButtonClicked, &TRO_GameplayScreenMediator::OnButtonClicked);
    // The raise popup and the chat never stand together.
    Listen(view->Bar()->ChatCovered, [this] { ResetChatPopup(true); });
    // Another pair's side show takes the chat's place while it runs.
    Listen(view->Sideshow()->RemoveChat, [this](bool remove) {
        // There may be no chat popup, and then there is nothing to move aside.
        games::ChatPopupView* chat = chatTable->Popup();
        if (!chat)
            return;
        // An open popup is closed before the chat is taken away. When the side show ends the chat
        // is just given back.
        if (remove)
            chat->ResetChatPopup(true);
        chat->RemoveChat(remove);
    });
    Listen(view->OnSideshowAnswered,
           [this](bool accepted) { connection.Send(Q::SideshowChoice, TRO_SideshowChoiceRequestVo(accepted)); });
    // The rebuy's quit is the player's own choice, as a leave after the question is.
    Listen(gameSignals->LeaveTable, [this] {
        // LeaveTable returns false when it sent no request, and then the leave is not counted as
        // the player's own.
        if (LeaveTable())
            LeftVoluntarily();
    });
    connection.ListenOwn(socketSignals->Exception, this, &TRO_GameplayScreenMediator::OnException);

    // Listened to directly and not through On, which skips an unreadable record, because here an
    // unreadable offer may have to lead back to the lobby.
    connection.Listen(R::BuyInRequest, [this](const MVK_SocketVo& envelope) {
        if (const auto offer = ReadEvent<TRO_BuyInRequestVo>(envelope))
            OnBuyInRequest(*offer);
        else if (!view->HasTable() && !gameModel->IsBuyInResponseSent)
            // With no table and no answer given, the screen would hold nothing to do.
            OpenScreen(TRO_ScreenNames::LobbyScreen);
    });
    On<TRO_MatchingTimeoutVo>(R::MatchingTimeout, &TRO_GameplayScreenMediator::OnMatchingTimeout);
    On<TRO_PlayerVo>(R::PlayerJoined, [this](const TRO_PlayerVo& player) { view->AddPlayer(player); });
    // A whole table is read again from its envelope, which also carries a side show's or a round end's keys.
    connection.Listen(R::JoinTable, this, &TRO_GameplayScreenMediator::OnJoinedTable);
    connection.Listen(R::RoundStarted, [this](const MVK_SocketVo& envelope) { OnJoinedTable(envelope); });
    On<TRO_InitialBetResponseVo>(R::InitialBet, [this](const auto& record) {
        if (HasTable(R::InitialBet))
            view->SetInitialBets(record);
    });
    On<TRO_DealCardsResponseVo>(R::DealCards, [this](const auto& record) {
        if (HasTable(R::DealCards))
            view->DealCards(record);
    });
    On<TRO_TurnTimeoutResponseVo>(R::TurnTimeout, [this](const auto& record) {
        if (HasTable(R::TurnTimeout))
            view->SetTurn(record);
    });
    On<TRO_PackResponseVo>(R::Pack, [this](const auto& record) {
        if (!HasTable(R::Pack))
            return;
        view->SetPack(record.playerId);
        view->SetLastAction(record.playerId, "TRO_GameplayButtons_001", false);
    });
    // A raise and a chaal carry the same record and differ just in the text shown as the last
    // action. Both strings are captured by copy, as the handler runs long after this call has
    // returned.
    const auto bet = [this](const QString& event, const QString& action) {
        On<TRO_ChaalResponseVo>(event, [this, event, action](const TRO_ChaalResponseVo& record) {
            if (!HasTable(event))
                return;
            view->SetAmounts(record.playerId, record.playerAmount, record.amount, record.potAmount, record.chaalAmount);
            view->SetLastAction(record.playerId, action, false);
        });
    };
    bet(R::Raise, "TRO_GameplayButtons_006");
    bet(R::Chaal, "TRO_GameplayButtons_005");
    On<TRO_SeeCardsResponseVo>(R::SeenCards, [this](const auto& record) {
        if (HasTable(R::SeenCards))
            view->SeeCards(record);
    });
    On<TRO_SeenResponseVo>(R::See, [this](const auto& record) {
        if (!HasTable(R::See))
            return;
        view->SetSeen(record.playerId);
        view->SetLastAction(record.playerId, "TRO_Gameplay_019", false);
    });
    On<TRO_AllInResponseVo>(R::AllIn, [this](const auto& record) {
        if (!HasTable(R::AllIn))
            return;
        view->SetAmounts(record.playerId, record.playerAmount, record.amount, record.potAmount, record.chaalAmount);
        view->SetAllIn(record);
        view->SetLastAction(record.playerId, "TRO_GameplayButtons_004", false);
    });
    On<TRO_RevealCardsResponseVo>(R::RevealCards, [this](const auto& record) {
        if (HasTable(R::RevealCards))
            view->RevealCards(record);
    });
    On<MVK_MessageResponseVo>(R::DeliverMessage, &TRO_GameplayScreenMediator::OnMessage);
    On<MVK_EmojiResponseVo>(R::DeliverEmoji, [this](const auto& record) {
        // The sound plays only if the emoticon was delivered.
        if (HasTable(R::DeliverEmoji) && games::DeliverEmoticon(*chatTable, record))
            audioService->PlaySFX("EmojiSFX");
    });
    On<TRO_ShowdownResponseVo>(R::Showdown, [this](const auto& record) {
        if (!HasTable(R::Showdown))
            return;
        view->SetLastAction(record.playerId, "TRO_GameplayButtons_003", false);
        view->SetSeeButton(false, true);
    });
    On<TRO_SideshowStartResponseVo>(R::SideshowStart, [this](const auto& record) {
        if (HasTable(R::SideshowStart))
            view->Sideshow()->OnSideshowStart(record);
    });
    // The pair and the onlookers learn of an accepted side show under different event names, but
    // with the same record. The name is captured by copy, since the loop's variable is gone when
    // the event arrives.
    for (const QString& outcome : {R::SideshowAccepted, R::SideshowResult}) {
        On<TRO_SideshowResultResponseVo>(outcome, [this, outcome](const auto& record) {
            if (HasTable(outcome))
                view->Sideshow()->OnSideshowAccepted(record);
        });
    }
    On<TRO_SideshowRejectedResponseVo>(R::SideshowRejected, [this](const auto& record) {
        if (HasTable(R::SideshowRejected))
            view->Sideshow()->OnSideshowRejected(record);
    });
    On<TRO_LeaveTableResponseVo>(R::LeaveTable, &TRO_GameplayScreenMediator::OnPlayerLeft);
    On<TRO_RoundEndedResponseVo>(R::RoundEnded, &TRO_GameplayScreenMediator::OnRoundEnded);
    On<TRO_GameEndedResponseVo>(R::GameEnded, [this](const auto& record) {
        if (!HasTable(R::GameEnded))
            return;
        // Popups and dialogs are cleared first, so that none lies over the finished game or takes
        // away the game over popup opened below.
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        // Without the winner's banner and its home button the finished table would hold the player.
        if (!view->EndGame(record))
            OpenGameOverPopup();
        ResetChatPopup(false);
    });
    On<TRO_BuyInRequestVo>(R::RebuyRequest, &TRO_GameplayScreenMediator::OnRebuyRequest);
    On<TRO_RebuyResponseVo>(R::RebuyResponse, [this](const auto& record) {
        if (HasTable(R::RebuyResponse))
            view->SetRebuy(record);
    });
    On<MVK_SocketVo>(R::Maintenance, [this](const MVK_SocketVo&) {
        // The lobby comes even when the table has gone by then.
        coroutineService->Game.Schedule(MaintenanceDelay, [signals = panelSignals.Get()] {
            // The signals are captured in place of this mediator, which may have been destroyed
            // before the five seconds are over.
            signals->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(TRO_ScreenNames::LobbyScreen));
        });
    });
    // Comes after the handlers above have been registered with the gate, and before the join
    // request whose replies they handle.
    gate->Listen(connection);

    if (!isReconnected) {
        // A fresh join may be offered a buy-in again. After a reconnection the flag keeps its
        // value, so an answer given earlier still counts and a repeated first offer is ignored.
        gameModel->IsBuyInResponseSent = false;
        connection.Send(Q::JoinTable, TRO_JoinTableRequestVo(gameModel->SelectedTable));
    }
    isReconnected = false;
}

void TRO_GameplayScreenMediator::OnButtonClicked(const QString& name)
{
    audioService->PlaySFX("ButtonClick");
    if (name == TRO_PopupNames::HandRankingPopup) {
        ResetChatPopup(true);
        OpenPopup(name);
    } else if (name == "leaveTable") {
        // Before a table the same button leaves the search, which the matching view asks about.
        if (view->HasTable())
            AskToLeave();
    } else if (name != "joinTable") {
        // The button's name is itself the request's name, so any name not handled above goes to
        // the server as it is. "joinTable" has no effect here beyond the click sound.
        SendAction(name);
    }
}

void TRO_GameplayScreenMediator::SendAction(const QString& action)
{
    if (action == Q::Raise) {
        view->HideRaisePopup();
        const QString amount = view->GetRaiseAmount();
        const TRO_PlayerVo* me = view->TableVo().GetMyPlayer();
        // With 500 in hand a raise of 200 is sent as a raise, while 500 or more becomes an all-in,
        // which carries no amount. The all-in is also sent when the own player is not found in the
        // table.
        if (me && ToDouble(amount) < ToDouble(me->amount))
            connection.Send(Q::Raise, TRO_RaiseRequestVo(amount));
        else
            connection.Send(Q::AllIn, MVK_SocketVo());
    } else {
        connection.Send(action, MVK_SocketVo());
    }
    // Looking at the cards does not end the turn, so just the see button changes. OnException
    // turns it back on if the server was still busy. Other actions disable the turn at once,
    // without waiting for the server's reply.
    if (action == Q::See)
        view->SetSeeButton(true, false);
    else
        view->DisableTurn(true);
}

bool TRO_GameplayScreenMediator::LeaveTable()
{
    // With two players listed the request is sent; with one, or with no table, nothing is sent and
    // the caller learns it from the false. The screen does not close here: OnPlayerLeft acts when
    // the server names the own player.
    if (!view->HasTable() || view->TableVo().players.size() <= 1)
        return false;
    connection.Send(Q::LeaveTable, MVK_SocketVo());
    return true;
}

void TRO_GameplayScreenMediator::LeaveOrOpenLobby()
{
    // Before any table the server holds nothing to leave, and the player would be stranded.
    if (!view->HasTable())
        OpenScreen(TRO_ScreenNames::LobbyScreen);
    else if (LeaveTable())
        LeftVoluntarily();
}

void TRO_GameplayScreenMediator::OnJoinedTable(const MVK_SocketVo& envelope)
{
    const auto table = ReadEvent<TRO_JoinTableResponseVo>(envelope);
    if (!table)
        return;
    // A table without the own player is not shown. If an earlier table is on screen it stays;
    // otherwise the lobby opens, so the player is not left before an empty screen.
    if (!table->GetMyPlayer()) {
        LogError("OnJoinedTable", "The table {0} does not list the own player '{1}'.", table->tableId,
                 table->myPlayerId);
        if (!view->HasTable())
            OpenScreen(TRO_ScreenNames::LobbyScreen);
        return;
    }
    // The table has to be set before the steps below, since the handlers for the round's end and
    // the rebuy ignore events while the view has none.
    view->SetTable(*table);
    if (table->gameStatus == TRO_GameStatus::Sideshow)
        view->SetSideshow(envelope);
    if (table->gameStatus == TRO_GameStatus::RoundEnded) {
        if (const auto ended = ReadEvent<TRO_RoundEndedResponseVo>(envelope))
            OnRoundEnded(*ended);
    }
    // A rebuy under way has to be rebuilt from the table, because its own event may have come
    // before this one. Outside a reconnection that is done just for a round that has ended.
    if ((table->isReconnected || table->gameStatus == TRO_GameStatus::RoundEnded) && table->IsAnyoneRebuying()) {
        TRO_BuyInRequestVo offer;
        offer.timeout = table->rebuyTimeout;
        const TRO_PlayerVo* me = table->GetMyPlayer();
        // The own player was checked for above, so the pointer is not null here.
        if (me->rebuying) {
            offer.playerId = me->playerId;
            offer.currentAmount = me->amount;
            offer.walletBalance = me->walletBalance;
        } else {
            // Somebody else is rebuying: the offer then carries the timeout, and the fields about
            // the own player stay empty.
            offer.playerId.clear();
            offer.currentAmount.clear();
            offer.walletBalance.clear();
        }
        OnRebuyRequest(offer);
    }
}

void TRO_GameplayScreenMediator::OnRebuyRequest(const TRO_BuyInRequestVo& offer)
{
    if (!HasTable(R::RebuyRequest))
        return;
    // The view is told of the rebuy in either case, and its answer decides whether the own player
    // gets the popup.
    if (view->Rebuy(offer))
        OnBuyInRequest(offer);
}

void TRO_GameplayScreenMediator::OnBuyInRequest(const TRO_BuyInRequestVo& offer)
{
    // A first buy-in is answered once, and later offers of it are dropped. A rebuy passes, even
    // though the flag is still set from the first answer.
    if (!offer.IsRebuying() && gameModel->IsBuyInResponseSent) {
        LogWarning("OnBuyInRequest", "Ignoring this as '{0}' is already sent.", Q::BuyInResponse);
        return;
    }
    // A wallet of 800 against a minimum of 1000 opens the notice in place of the buy-in, while
    // exactly 1000 is enough. Rebuys are held to the same minimum.
    if (ToFloat(offer.walletBalance) < ToFloat(gameModel->SelectedTable.minJoinAmount)) {
        OpenInsufficientBalancePopup();
        return;
    }
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    ResetChatPopup(true);
    // Stored before the popup opens, so that the model already holds this offer when the popup
    // appears.
    gameModel->BuyInRequestVo = offer;
    OpenPopup(TRO_PopupNames::BuyInPopup);
}

void TRO_GameplayScreenMediator::OpenInsufficientBalancePopup()
{
    MVK_ConfirmationPopupVo dialog = Notice("Confirmation_061", "Confirmation_062", TRO_PopupNames::ConfirmationPopup);
    // Yes leads straight to the lobby while there is no table. At a table it sends a leave
    // request, which counts as voluntary if it went out.
    dialog.OnYesButtonClicked = Guard(&TRO_GameplayScreenMediator::LeaveOrOpenLobby);
    OpenPanel(dialog);
}

void TRO_GameplayScreenMediator::OnMatchingTimeout(const TRO_MatchingTimeoutVo& record)
{
    view->SetMatchingTimeout(record);
}

void TRO_GameplayScreenMediator::OnMessage(const MVK_MessageResponseVo& message)
{
    // The order matters: without a table the message is not delivered, and the sound follows only
    // a delivered one.
    if (HasTable(R::DeliverMessage) && games::DeliverQuickMessage(*chatTable, message))
        audioService->PlaySFX("MessageSFX");
}

void TRO_GameplayScreenMediator::ResetChatPopup(bool makeChatButtonInteractable)
{
    // Two things are reset, the view's part and the chat's own popup, which may not exist.
    view->ResetChatPopup();
    if (games::ChatPopupView* chat = chatTable->Popup())
        chat->ResetChatPopup(makeChatButtonInteractable);
}

void TRO_GameplayScreenMediator::OnPlayerLeft(const TRO_LeaveTableResponseVo& left)
{
    if (!view->HasTable())
        return;
    // HasTable of this class is not used here, so the seats are filled by hand. A player still
    // waiting for a seat is thus seated before being removed. With no table the event is passed
    // over without a warning.
    view->FillWaitingSeats();
    if (!view->TableVo().IsMe(left.playerId)) {
        view->RemovePlayer(left.playerId);
        return;
    }
    OnOwnPlayerLeft();
}

void TRO_GameplayScreenMediator::OnRoundEnded(const TRO_RoundEndedResponseVo& record)
{
    if (!HasTable(R::RoundEnded))
        return;
    view->EndRound(record);
    // Set anew at each round's end, so a win followed by a loss leaves it false.
    // ReviewsAfterLeaving returns it when the player leaves. Being listed as a winner is not
    // enough if the record has no end info for the players.
    isLastRoundWinner = !record.playersEndInfo.isEmpty() && record.winners.contains(view->TableVo().myPlayerId);
    if (isLastRoundWinner)
        view->PlayConfetti();
    // Also reached through OnJoinedTable, when a table arrives with its round already ended.
    analyticsService->LogEvent("game_played", {});
    analyticsService->LogEvent("tresko_played", {});
}

void TRO_GameplayScreenMediator::OnException(const MVK_SocketVo& envelope)
{
    const auto failure = ReadEvent<MVK_SocketExceptionResponseVo>(envelope);
    // Three things must hold: the record was readable, its message contains the busy text in any
    // letter case, and the cause was the see request. Other failures change nothing here.
    if (failure && failure->message.contains(StillProcessing, Qt::CaseInsensitive) && failure->cause == Q::See)
        view->SetSeeButton(true, true);
}

} // namespace ostrel::tresko

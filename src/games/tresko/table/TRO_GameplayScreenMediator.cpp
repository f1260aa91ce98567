#include "games/tresko/table/TRO_GameplayScreenMediator.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/requests/MVK_DialogVo.h"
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
    return {.lobbyScreen = TRO_ScreenNames::LOBBY_SCREEN,
            .confirmationPopup = TRO_PopupNames::CONFIRMATION_POPUP,
            .inactivityMessage = "Confirmation_060"};
}

bool TRO_GameplayScreenMediator::HasTable(const QString& event) const
{
    if (view->HasTable())
        return true;
    LogWarning("OnTableEvent", "Ignoring '{0}' before any table.", event);
    return false;
}

void TRO_GameplayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // Every event of the connection is for the table on screen: none is checked against it.
    gate = std::make_unique<games::TableEventGate>(games::TableEventGate::Game{
        .name = "TRO_GameplayScreenMediator", .table = [] { return std::nullopt; }, .mismatch = {}});

    if (gameModel->ReconnectedTable) {
        isReconnected = true;
        const MVK_SocketVo envelope = *gameModel->ReconnectedTable;
        gameModel->ReconnectedTable.reset();
        const auto table = ReadEvent<TRO_JoinTableResponseVo>(envelope);
        if (table && table->gameStatus == TRO_GameStatus::WAITING) {
            if (const auto matching = ReadEvent<TRO_MatchingTimeoutVo>(envelope))
                OnMatchingTimeout(*matching);
        } else if (table) {
            OnJoinedTable(envelope);
        } else {
            OpenScreen(TRO_ScreenNames::LOBBY_SCREEN);
        }
    }

    chatTable->SetScreen(view.Get());
    Listen(view->OnButtonClicked, &TRO_GameplayScreenMediator::OnButtonClicked);
    // The raise popup and the chat never stand together.
    Listen(view->Bar()->ChatCovered, [this] { ResetChatPopup(true); });
    // Another pair's side show takes the chat's place while it runs.
    Listen(view->Sideshow()->RemoveChat, [this](bool remove) {
        games::ChatPopupView* chat = chatTable->Popup();
        if (!chat)
            return;
        if (remove)
            chat->ResetChatPopup(true);
        chat->RemoveChat(remove);
    });
    Listen(view->OnSideshowAnswered,
           [this](bool accepted) { connection.Send(Q::SIDESHOW_CHOICE, TRO_SideshowChoiceRequestVo(accepted)); });
    // The rebuy's quit is the player's own choice, as a leave after the question is.
    Listen(gameSignals->LeaveTable, [this] {
        if (LeaveTable())
            LeftVoluntarily();
    });
    connection.ListenOwn(socketSignals->Exception, this, &TRO_GameplayScreenMediator::OnException);

    On<TRO_BuyInRequestVo>(R::BUY_IN_REQUEST, &TRO_GameplayScreenMediator::OnBuyInRequest);
    On<TRO_MatchingTimeoutVo>(R::MATCHING_TIMEOUT, &TRO_GameplayScreenMediator::OnMatchingTimeout);
    On<TRO_PlayerVo>(R::PLAYER_JOINED, [this](const TRO_PlayerVo& player) { view->AddPlayer(player); });
    // A whole table is read again from its envelope, which also carries a side show's or a round end's keys.
    connection.Listen(R::JOIN_TABLE, this, &TRO_GameplayScreenMediator::OnJoinedTable);
    connection.Listen(R::ROUND_STARTED, [this](const MVK_SocketVo& envelope) { OnJoinedTable(envelope); });
    On<TRO_InitialBetResponseVo>(R::INITIAL_BET, [this](const auto& record) {
        if (HasTable(R::INITIAL_BET))
            view->SetInitialBets(record);
    });
    On<TRO_DealCardsResponseVo>(R::DEAL_CARDS, [this](const auto& record) {
        if (HasTable(R::DEAL_CARDS))
            view->DealCards(record);
    });
    On<TRO_TurnTimeoutResponseVo>(R::TURN_TIMEOUT, [this](const auto& record) {
        if (HasTable(R::TURN_TIMEOUT))
            view->SetTurn(record);
    });
    On<TRO_PackResponseVo>(R::PACK, [this](const auto& record) {
        if (!HasTable(R::PACK))
            return;
        view->SetPack(record.playerId);
        view->SetLastAction(record.playerId, "TRO_GameplayButtons_001", false);
    });
    const auto bet = [this](const QString& event, const QString& action) {
        On<TRO_ChaalResponseVo>(event, [this, event, action](const TRO_ChaalResponseVo& record) {
            if (!HasTable(event))
                return;
            view->SetAmounts(record.playerId, record.playerAmount, record.amount, record.potAmount, record.chaalAmount);
            view->SetLastAction(record.playerId, action, false);
        });
    };
    bet(R::RAISE, "TRO_GameplayButtons_006");
    bet(R::CHAAL, "TRO_GameplayButtons_005");
    On<TRO_SeeCardsResponseVo>(R::SEEN_CARDS, [this](const auto& record) {
        if (HasTable(R::SEEN_CARDS))
            view->SeeCards(record);
    });
    On<TRO_SeenResponseVo>(R::SEE, [this](const auto& record) {
        if (!HasTable(R::SEE))
            return;
        view->SetSeen(record.playerId);
        view->SetLastAction(record.playerId, "TRO_Gameplay_019", false);
    });
    On<TRO_AllInResponseVo>(R::ALL_IN, [this](const auto& record) {
        if (!HasTable(R::ALL_IN))
            return;
        view->SetAmounts(record.playerId, record.playerAmount, record.amount, record.potAmount, record.chaalAmount);
        view->SetAllIn(record);
        view->SetLastAction(record.playerId, "TRO_GameplayButtons_004", false);
    });
    On<TRO_RevealCardsResponseVo>(R::REVEAL_CARDS, [this](const auto& record) {
        if (HasTable(R::REVEAL_CARDS))
            view->RevealCards(record);
    });
    On<MVK_MessageResponseVo>(R::DELIVER_MESSAGE, &TRO_GameplayScreenMediator::OnMessage);
    On<MVK_EmojiResponseVo>(R::DELIVER_EMOJI, [this](const auto& record) {
        if (HasTable(R::DELIVER_EMOJI) && games::DeliverEmoticon(*chatTable, record))
            audioService->PlaySFX("EmojiSFX");
    });
    On<TRO_ShowdownResponseVo>(R::SHOWDOWN, [this](const auto& record) {
        if (!HasTable(R::SHOWDOWN))
            return;
        view->SetLastAction(record.playerId, "TRO_GameplayButtons_003", false);
        view->SetSeeButton(false, true);
    });
    On<TRO_SideshowStartResponseVo>(R::SIDESHOW_START, [this](const auto& record) {
        if (HasTable(R::SIDESHOW_START))
            view->Sideshow()->OnSideshowStart(record);
    });
    for (const QString& outcome : {R::SIDESHOW_ACCEPTED, R::SIDESHOW_RESULT}) {
        On<TRO_SideshowResultResponseVo>(outcome, [this, outcome](const auto& record) {
            if (HasTable(outcome))
                view->Sideshow()->OnSideshowAccepted(record);
        });
    }
    On<TRO_SideshowRejectedResponseVo>(R::SIDESHOW_REJECTED, [this](const auto& record) {
        if (HasTable(R::SIDESHOW_REJECTED))
            view->Sideshow()->OnSideshowRejected(record);
    });
    On<TRO_LeaveTableResponseVo>(R::LEAVE_TABLE, &TRO_GameplayScreenMediator::OnPlayerLeft);
    On<TRO_RoundEndedResponseVo>(R::ROUND_ENDED, &TRO_GameplayScreenMediator::OnRoundEnded);
    On<TRO_GameEndedResponseVo>(R::GAME_ENDED, [this](const auto& record) {
        if (!HasTable(R::GAME_ENDED))
            return;
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        view->EndGame(record);
        ResetChatPopup(false);
    });
    On<TRO_BuyInRequestVo>(R::REBUY_REQUEST, &TRO_GameplayScreenMediator::OnRebuyRequest);
    On<TRO_RebuyResponseVo>(R::REBUY_RESPONSE, [this](const auto& record) {
        if (HasTable(R::REBUY_RESPONSE))
            view->SetRebuy(record);
    });
    On<MVK_SocketVo>(R::MAINTENANCE, [this](const MVK_SocketVo&) {
        // The lobby comes even when the table has gone by then.
        coroutineService->Game.Schedule(MaintenanceDelay, [signals = panelSignals.Get()] {
            signals->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(TRO_ScreenNames::LOBBY_SCREEN));
        });
    });
    gate->Listen(connection);

    if (!isReconnected) {
        gameModel->IsBuyInResponseSent = false;
        connection.Send(Q::JOIN_TABLE, TRO_JoinTableRequestVo(gameModel->SelectedTable));
    }
    isReconnected = false;
}

void TRO_GameplayScreenMediator::OnButtonClicked(const QString& name)
{
    audioService->PlaySFX("ButtonClick");
    if (name == TRO_PopupNames::HAND_RANKING_POPUP) {
        ResetChatPopup(true);
        OpenPopup(name);
    } else if (name == "leaveTable") {
        // Before a table the same button leaves the search, which the matching view asks about.
        if (view->HasTable())
            AskToLeave();
    } else if (name != "joinTable") {
        SendAction(name);
    }
}

void TRO_GameplayScreenMediator::SendAction(const QString& action)
{
    if (action == Q::RAISE) {
        view->HideRaisePopup();
        const QString amount = view->GetRaiseAmount();
        const TRO_PlayerVo* me = view->TableVo().GetMyPlayer();
        if (me && ToDouble(amount) < ToDouble(me->amount))
            connection.Send(Q::RAISE, TRO_RaiseRequestVo(amount));
        else
            connection.Send(Q::ALL_IN, MVK_SocketVo());
    } else {
        connection.Send(action, MVK_SocketVo());
    }
    if (action == Q::SEE)
        view->SetSeeButton(true, false);
    else
        view->DisableTurn(true);
}

bool TRO_GameplayScreenMediator::LeaveTable()
{
    if (!view->HasTable() || view->TableVo().players.size() <= 1)
        return false;
    connection.Send(Q::LEAVE_TABLE, MVK_SocketVo());
    return true;
}

void TRO_GameplayScreenMediator::LeaveOrOpenLobby()
{
    // Before any table the server holds nothing to leave, and the player would be stranded.
    if (!view->HasTable())
        OpenScreen(TRO_ScreenNames::LOBBY_SCREEN);
    else
        LeaveTable();
}

void TRO_GameplayScreenMediator::OnJoinedTable(const MVK_SocketVo& envelope)
{
    const auto table = ReadEvent<TRO_JoinTableResponseVo>(envelope);
    if (!table)
        return;
    if (!table->GetMyPlayer()) {
        LogError("OnJoinedTable", "The table {0} does not list the own player '{1}'.", table->tableId,
                 table->myPlayerId);
        if (!view->HasTable())
            OpenScreen(TRO_ScreenNames::LOBBY_SCREEN);
        return;
    }
    view->SetTable(*table);
    if (table->gameStatus == TRO_GameStatus::SIDESHOW)
        view->SetSideshow(envelope);
    if (table->gameStatus == TRO_GameStatus::ROUND_ENDED) {
        if (const auto ended = ReadEvent<TRO_RoundEndedResponseVo>(envelope))
            OnRoundEnded(*ended);
    }
    if ((table->isReconnected || table->gameStatus == TRO_GameStatus::ROUND_ENDED) && table->IsAnyoneRebuying()) {
        TRO_BuyInRequestVo offer;
        offer.timeout = table->rebuyTimeout;
        const TRO_PlayerVo* me = table->GetMyPlayer();
        if (me->rebuying) {
            offer.playerId = me->playerId;
            offer.currentAmount = me->amount;
            offer.walletBalance = me->walletBalance;
        } else {
            offer.playerId.clear();
            offer.currentAmount.clear();
            offer.walletBalance.clear();
        }
        OnRebuyRequest(offer);
    }
}

void TRO_GameplayScreenMediator::OnRebuyRequest(const TRO_BuyInRequestVo& offer)
{
    if (!HasTable(R::REBUY_REQUEST))
        return;
    if (view->Rebuy(offer))
        OnBuyInRequest(offer);
}

void TRO_GameplayScreenMediator::OnBuyInRequest(const TRO_BuyInRequestVo& offer)
{
    if (!offer.IsRebuying() && gameModel->IsBuyInResponseSent) {
        LogWarning("OnBuyInRequest", "Ignoring this as '{0}' is already sent.", Q::BUY_IN_RESPONSE);
        return;
    }
    if (ToFloat(offer.walletBalance) < ToFloat(gameModel->SelectedTable.minJoinAmount)) {
        OpenInsufficientBalancePopup();
        return;
    }
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    ResetChatPopup(true);
    gameModel->BuyInRequestVo = offer;
    OpenPopup(TRO_PopupNames::BUY_IN_POPUP);
}

void TRO_GameplayScreenMediator::OpenInsufficientBalancePopup()
{
    MVK_ConfirmationPopupVo dialog(TRO_PopupNames::CONFIRMATION_POPUP);
    dialog.Heading = "Confirmation_061";
    dialog.Message = "Confirmation_062";
    dialog.YesButtonText = "Common_003";
    dialog.OnYesButtonClicked = Guard(&TRO_GameplayScreenMediator::LeaveOrOpenLobby);
    OpenPanel(dialog);
}

void TRO_GameplayScreenMediator::OnMatchingTimeout(const TRO_MatchingTimeoutVo& record)
{
    view->SetMatchingTimeout(record);
}

void TRO_GameplayScreenMediator::OnMessage(const MVK_MessageResponseVo& message)
{
    if (HasTable(R::DELIVER_MESSAGE) && games::DeliverQuickMessage(*chatTable, message))
        audioService->PlaySFX("MessageSFX");
}

void TRO_GameplayScreenMediator::ResetChatPopup(bool makeChatButtonInteractable)
{
    view->ResetChatPopup();
    if (games::ChatPopupView* chat = chatTable->Popup())
        chat->ResetChatPopup(makeChatButtonInteractable);
}

void TRO_GameplayScreenMediator::OnPlayerLeft(const TRO_LeaveTableResponseVo& left)
{
    if (!view->HasTable())
        return;
    if (!view->TableVo().IsMe(left.playerId)) {
        view->RemovePlayer(left.playerId);
        return;
    }
    OnOwnPlayerLeft();
}

void TRO_GameplayScreenMediator::OnRoundEnded(const TRO_RoundEndedResponseVo& record)
{
    if (!HasTable(R::ROUND_ENDED))
        return;
    view->EndRound(record);
    isLastRoundWinner = !record.playersEndInfo.isEmpty() && record.winners.contains(view->TableVo().myPlayerId);
    if (isLastRoundWinner)
        view->PlayConfetti();
    analyticsService->LogEvent("game_played", {});
    analyticsService->LogEvent("tresko_played", {});
}

void TRO_GameplayScreenMediator::OnException(const MVK_SocketVo& envelope)
{
    const auto failure = ReadEvent<MVK_SocketExceptionResponseVo>(envelope);
    if (failure && failure->message.contains(StillProcessing, Qt::CaseInsensitive) && failure->cause == Q::SEE)
        view->SetSeeButton(true, true);
}

} // namespace ostrel::tresko

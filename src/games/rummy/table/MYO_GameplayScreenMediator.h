#pragma once

#include "core/build/MVK_Constants.h"
#include "core/session/ChatRecords.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/events/TableEventGate.h"
#include "games/rummy/chat/MYO_ChatViews.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"
#include "games/rummy/table/MYO_TableMoves.h"
#include "platform/net/NetworkTraffic.h"

namespace ostrel::rummy {

/// Plays the table: every event of it is checked against the current table, kept in the game model and shown on the
/// seats, the places and the hand. The server judges every move; the own draw and throw show at once, and are mended
/// when the server moved another card.
class MYO_GameplayScreenMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_GameplayScreenView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    // Joining and seating
    void OnMatchingTable();
    void OnJoinTable(const MYO_JoinTableResVo& joined);
    void OnJoinedTable();
    /// A table of two faces the player across the felt; a larger one sits round it.
    void UseSeatsFor(const MYO_TableVo& table);
    QList<const MYO_PlayerVo*> ArrangePlayers(const MYO_TableVo& table) const;
    void MapSeats();
    void UpdateDealer();
    void OnNewPlayerJoined(const MYO_PlayerJoinedResVo& joined);
    void OnMatchingTimeout();
    void OnRearrangeSeats(const MYO_TableVo& table);
    void OnRoundStarted(const MYO_TableVo& table);
    void SyncTable();
    void SetVariationInfo();
    void ShowWallet();

    // Dealing and the places
    void OnDealCards(const MYO_DealcardResVo& deal);
    void DealingCards(double totalTime);
    Tween DealPlayerCards(Tween sequence, double totalTime);
    Tween DealTableCards(double totalTime);
    Tween ShowGroupCards(double totalTime);
    void LayOutGroups();
    MYO_CardView* InstantiateCardView(const MYO_CardVo& card);
    void ShowPreviousOpenDeckCard();
    void OnCloseDeckShuffle(const MYO_CloseDeckShuffle& shuffle);

    // Turns and moves
    void OnPlayerTurn(const MYO_PlayerTurnResVo& turn);
    void OpenTurnInput(const QString& status, const QString& timeout);
    void UpdateTurnStatus(MYO_TurnStatus status);
    void DrawCard(const QString& cellOption, const MYO_Card& card);
    void AnimateDraw(const QString& playerId, const MYO_CardVo& card, const QString& cellOption, double time);
    void OnDrawResponse(const MYO_DrawcardResVo& drawn);
    void ThrowCard(const QString& cellOption, MYO_CardCell* cell, double time);
    void AnimateThrow(const QString& playerId, const MYO_CardVo& card, const QString& cellOption, double time,
                      QQuickItem* start);
    void OnDiscardResponse(const MYO_DiscardResVo& thrown);
    void SendGroups();
    void CreateGroup(const QList<MYO_Card>& cards);
    void SendDrop();
    void OnDropResponse(const MYO_DropResVo& dropped);
    void OnDeclareResponse(const MYO_DeclareResVo& declared);
    void SyncFinishedCard(const MYO_CardVo& card, bool valid);
    void Declaring(const QString& playerId, const QString& timeout);
    void SendFinish();
    void OnException(const MVK_SocketVo& event);
    /// A draw, throw or declaration that the server refused: the move shown ahead of its answer is undone, and the
    /// turn goes on.
    void TakeBackRefusedMove(const QString& cause);

    // The round's end, leaving, chat and reconnection
    void OnFinishResponse(const MYO_GameResultResponseVo& result);
    void OnRoundEnded(const MYO_GameResultResponseVo& result);
    void ShowResultScreen();
    void OnBackButtonClicked(bool closeAtOnce);
    void OnLeaveWaitingTable(const MYO_LeaveTableResponseVo& left);
    void OnPlayerLeft(const MYO_LeaveTableResponseVo& left);
    void OnMaintenance(const MYO_MaintenanceResVo& maintenance);
    void OnMessageReceive(const MVK_MessageResponseVo& message);
    void OnEmojiReceive(const MVK_EmojiResponseVo& emoji);
    void ReconnectGame();

    void ClosePopups();
    void StopAllTurns();
    MYO_PlayerSeatView* SeatOf(const QString& playerId) const { return tableModel->Seats.value(playerId).Get(); }
    MYO_PlayerSeatView* OwnSeat() const;
    bool IsMe(const QString& playerId) const;
    /// Logs an event that names a player the table does not hold, which then changes nothing.
    bool IsAtTable(const char* handler, const QString& playerId) const;
    double SecondsTo(const QString& deadline) const;
    void Send(const QString& event, std::shared_ptr<MVK_SocketVo> request);

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    Inject<MYO_ITableModel> tableModel{this};
    Inject<MYO_ChatTable> chatTable{this};
    Inject<NetworkTraffic> traffic{this};
    games::GameConnection connection{this, MVK_GameIDs::RUMMY};
    std::unique_ptr<games::TableEventGate> gate;
    MYO_ResendBudget resends;
    bool canSendGroupReq = false;
    /// The place of the own draw that awaits its answer.
    QString drawnFrom;
    /// The current turn's deadline.
    QString turnDeadline;
    RoutineHandle groupsDue;
    double resultWaitingTime = 0;
    Tween shuffleSeatsSequence;
    Tween dealCardsSequence;
    Tween tableCardsSequence;
    Tween shuffleCardsSequence;
    // The mediator's own, so that none acts on a screen that has gone.
    RoutineHandle resendTimer;
    RoutineHandle dialogTimer;
    RoutineHandle maintenanceTimer;
    RoutineHandle leaveTimer;
    Weak<MVK_PanelView> resultPopup;
    quint64 resultOpenedIn = ~quint64(0);
    Weak<MVK_PanelView> quitPopup;
    Weak<MVK_PanelView> dropPopup;
    Weak<MVK_PanelView> rulePopup;
};

} // namespace ostrel::rummy

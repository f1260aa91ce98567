#pragma once

#include "core/build/MVK_Constants.h"
#include "core/session/ChatRecords.h"
#include "core/views/MVK_EventMediator.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/chat/TKO_ChatViews.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/callbreak/model/TKO_TableModel.h"
#include "games/callbreak/table/TKO_GamePlayScreenView.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/events/TableEventGate.h"

namespace ostrel::callbreak {

/// Plays the table: every event of it is checked against the current table, kept in the models and shown on the
/// seats. The server decides turns, tricks and scores; the screen shows what it reports, and the own throw at once.
class TKO_GamePlayScreenMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_GamePlayScreenView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    // The table and its players
    void OnJoinedTable();
    void MapSeats();
    void OnNewPlayerJoined(const TKO_PlayerJoinedResVo& joined);
    void OnPlayerLeave(const TKO_LeaveTableResponseVo& left);
    void OnMatchingTimeout();
    void OnRoundStarted(const TKO_TableVo& table);
    void UpdateDealer();
    /// The popup that the round's end opens, built out of sight in the round's first bid turn.
    void BuildEndAhead();
    void OnRoundEnded(const TKO_RoundEndResVo& ended);

    // Bidding
    void OnHandBidTurn(const TKO_HandBidTurnResVo& turn);
    const QString& BidPopupName() const;
    void OpenHandBidPopup();
    void OnHandBidReponse(const TKO_HandBidCallResVo& bid);
    void CloseHandBidPopup();

    // Cards
    void OnDealCards(const TKO_DealcardResVo& deal);
    /// The hand as dealt, cut to the slots of the own seat.
    void AssignHand(const QStringList& cards, const QString& tag);
    void DealingCards(double totalTime);
    void OnNextTurn(const TKO_PlayerTurnResVo& turn);
    void ThrowCard(QQuickItem* cardRect, const QString& card);
    void DiscardCard(const QString& playerId, const QString& card, double duration, QQuickItem* start);
    void OnThrowCard(const TKO_ThrowCardResVo& thrown);
    void SyncAutoThrow(const QString& card);
    void OnHandCompleted(const TKO_HandEndResVo& ended);
    void DisCardTableCards(const QString& winnerId, double seconds);
    void StopAutoThrow()
    {
        autoThrowTimer.Stop();
        lighting.Stop();
    }

    // The end, the scoreboard, chat and leaving
    void OnGetScoreboard(const TKO_ScoreBoardResVo& scoreboard);
    void OnGameEnded(const TKO_GameEndedResVo& ended);
    void OnMessageReceive(const MVK_MessageResponseVo& message);
    void OnEmojiReceive(const MVK_EmojiResponseVo& emoji);
    void OnButtonClicked(const QString& action);

    // Reconnection
    void ReconnectGame();
    void SyncTable(const TKO_ReconnectionResVo& reconnection);
    void ShowScores();

    /// Taken only when it is the current table's; another's is logged in this screen's own words.
    template <class Record>
    void BindOwnTable(const QString& event, const QString& tag,
                      void (TKO_GamePlayScreenMediator::*handler)(const Record&))
    {
        gate->On<Record>(event, games::TableEventGate::Check::None, [this, tag, handler](const Record& record) {
            if (IsOwnTable(tag, record.tableId))
                (this->*handler)(record);
        });
    }
    bool IsOwnTable(const QString& tag, const QString& tableId) const;
    /// The events taken from any table still need one.
    bool HasTable(const QString& tag) const;

    void StopAllTurns();
    TKO_PlayerSeatView* SeatOf(const QString& playerId) const { return tableModel->Seat(playerId); }
    bool IsMe(const QString& playerId) const;
    double SecondsTo(const QString& deadline) const;

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_ITableModel> tableModel{this};
    Inject<TKO_ChatTable> chatTable{this};
    games::GameConnection connection{this, MVK_GameIDs::CALLBREAK};
    std::unique_ptr<games::TableEventGate> gate;
    Tween dealCardsSequence;
    /// The flights of the deal under way.
    QList<Tween> dealtCards;
    Tween showCardsSequence;
    Tween handCompleteSequence;
    RoutineHandle pointsShowing;
    // The mediator's own, so that none acts on a screen that has gone.
    RoutineHandle resultTimer;
    RoutineHandle resultAhead;
    RoutineHandle autoThrowTimer;
    /// The own turn's playable cards, lit in the frame after the turn.
    RoutineHandle lighting;
    RoutineHandle scoreboardButtonTimer;
    RoutineHandle scoreboardPopupTimer;
    Weak<MVK_PanelView> handSelectionPopView;
    /// From a round's start until its end's popup is built ahead.
    bool isEndAhead = false;
};

} // namespace ostrel::callbreak

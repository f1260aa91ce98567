#pragma once

#include "core/session/ChatRecords.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/events/TableEventGate.h"
#include "games/common/tables/SeatedGameplayMediator.h"
#include "games/tresko/chat/TRO_ChatViews.h"
#include "games/tresko/match/protocol/TRO_SideshowRecords.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

namespace ostrel::tresko {

class TRO_GameSignals;

/// Joins the table when the screen opens, or rebuilds the one that a reconnection handed over; applies every event
/// of Tresko's connection to the table on screen; sends the player's bets and answers; and leaves.
class TRO_GameplayScreenMediator : public games::SeatedGameplayMediator {
public:
    ViewOf<TRO_GameplayScreenView> view{this};

protected:
    void OnRegister() override;
    games::SeatedLeaveNames LeaveNames() const override;
    bool LeaveTable() override;
    bool ReviewsAfterLeaving() const override { return isLastRoundWinner; }

private:
    /// Each event is read as its record, and an unreadable one is logged and skipped.
    template <class Record, class Handler>
    void On(const QString& event, Handler handler)
    {
        using games::TableEventGate;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            gate->On<Record>(event, TableEventGate::Check::None,
                             [this, handler](const Record& record) { (this->*handler)(record); });
        else
            gate->On<Record>(event, TableEventGate::Check::None, std::function<void(const Record&)>(handler));
    }
    /// Every table event needs a table, but a whole one.
    bool HasTable(const QString& event) const;

    void OnButtonClicked(const QString& name);
    void SendAction(const QString& action);
    void OnJoinedTable(const MVK_SocketVo& envelope);
    void OnBuyInRequest(const TRO_BuyInRequestVo& offer);
    void OnRebuyRequest(const TRO_BuyInRequestVo& offer);
    void OnMatchingTimeout(const TRO_MatchingTimeoutVo& record);
    void OnMessage(const MVK_MessageResponseVo& message);
    /// The chat popup down at once, and its buttons usable or resting.
    void ResetChatPopup(bool makeChatButtonInteractable);
    void OnPlayerLeft(const TRO_LeaveTableResponseVo& left);
    void OnRoundEnded(const TRO_RoundEndedResponseVo& record);
    void OnException(const MVK_SocketVo& envelope);
    void OpenInsufficientBalancePopup();
    void LeaveOrOpenLobby();

    Inject<TRO_IGameModel> gameModel{this};
    Inject<TRO_GameSignals> gameSignals{this};
    Inject<TRO_ChatTable> chatTable{this};
    games::GameConnection connection{this, MVK_GameIDs::TRESKO};
    std::unique_ptr<games::TableEventGate> gate;
    bool isReconnected = false;
    bool isLastRoundWinner = false;
};

} // namespace ostrel::tresko

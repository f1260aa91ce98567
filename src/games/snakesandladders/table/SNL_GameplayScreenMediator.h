#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/tables/SeatedGameplayMediator.h"
#include "games/snakesandladders/chat/SNL_ChatViews.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::snakesandladders {

/// Joins the table, or replays the reconnection that opened the screen; hands each event of the game to the view, and
/// sends the player's roll, skip, move and leave.
class SNL_GameplayScreenMediator : public games::SeatedGameplayMediator {
public:
    ViewOf<SNL_GameplayScreenView> view{this};

protected:
    void OnRegister() override;
    games::SeatedLeaveNames LeaveNames() const override;
    bool LeaveTable() override;

private:
    bool ReconnectGame();
    void AddListeners();
    void Initialise();

    template <class Record>
    std::optional<Record> Read(const MVK_SocketVo& event) const;

    void OnJoinTable(const MVK_SocketVo& event);
    void OnPlayerJoined(const MVK_SocketVo& event);
    void OnStartGame(const MVK_SocketVo& event);
    void OnNextTurn(const MVK_SocketVo& event);
    void OnRolledDice(const MVK_SocketVo& event);
    void OnMovePawn(const MVK_SocketVo& event);
    void OnTurnSkipped(const MVK_SocketVo& event);
    void OnLeaveTable(const MVK_SocketVo& event);
    void OnGameEnded(const MVK_SocketVo& event);
    void OnMessageReceive(const MVK_SocketVo& event);
    void OnEmojiReceive(const MVK_SocketVo& event);

    void OnMyDiceClickEvent();
    void OnMySkipClickEvent();
    void OnPawnTapped(const QString& pawnId);
    QString TableId() const;

    Inject<SNL_IGameModel> gameModel{this};
    Inject<SNL_ChatTable> chatTable{this};
    games::GameConnection connection{this, MVK_GameIDs::SNAKES_AND_LADDERS};
    bool isReconnected = false;
    /// Goes to the lobby when the server does not answer a confirmed leave.
    RoutineHandle unansweredLeave;
};

} // namespace ostrel::snakesandladders

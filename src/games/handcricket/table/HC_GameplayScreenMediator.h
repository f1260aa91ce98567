#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/tables/SeatedGameplayMediator.h"
#include "games/handcricket/chat/HC_ChatViews.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::handcricket {

/// Joins the table, or replays the reconnection that opened the screen; hands each event of the game to the view, and
/// sends the player's picks and leave.
class HC_GameplayScreenMediator : public games::SeatedGameplayMediator {
public:
    ViewOf<HC_GameplayScreenView> view{this};

protected:
    void OnRegister() override;
    games::SeatedLeaveNames LeaveNames() const override;
    bool LeaveTable() override;

private:
    bool ReconnectGame();
    void AddListeners();
    void CheckForReconnection();

    void OnJoinTable(const MVK_SocketVo& event);
    void OnPlayerJoined(const MVK_SocketVo& event);
    void OnInningStart(const MVK_SocketVo& event);
    void OnTurnStart(const MVK_SocketVo& event);
    void OnTurnEnd(const MVK_SocketVo& event);
    void OnLeaveTable(const MVK_SocketVo& event);
    void OnGameEnded(const MVK_SocketVo& event);
    void OnMessageReceive(const MVK_SocketVo& event);
    void OnEmojiReceive(const MVK_SocketVo& event);
    void OnRunsButtonClick(int runs);
    /// Stored only for a ball of the current table, so that a stray one cannot renumber the next pick; tells whether
    /// it was one.
    bool SetTurn(const HC_TurnStartResVo& ball);
    /// A ball says which part the player has: an id that the join answer lacked or got wrong is taken from it.
    void AdoptOwnPart(const HC_TurnStartResVo& ball);

    Inject<HC_IGameModel> gameModel{this};
    Inject<HC_ChatTable> chatTable{this};
    games::GameConnection connection{this, MVK_GameIDs::HAND_CRICKET};
    bool isReconnected = false;
    int currentTurnNo = 0;
};

} // namespace ostrel::handcricket

/*
 * Declares the link between Jinsor's socket and game signals and the round screen: handlers that
 * take an MVK_SocketVo parse it themselves, and the view does the drawing.
 */
#pragma once

#include "core/build/MVK_Constants.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/connection/GameConnection.h"
#include "games/jinsor/round/JNS_GameplayScreenView.h"

namespace ostrel::jinsor {

class JNS_GameSignals;
class JNS_IGameModel;

/// Moves the round screen through the server's round cycle.
class JNS_GameplayScreenMediator : public MVK_EventMediator {
public:
    ViewOf<JNS_GameplayScreenView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRoundStarted(const MVK_SocketVo& event);
    void OnPlayerBet(const MVK_SocketVo& event);
    void OnFly(const MVK_SocketVo& event);
    void OnCashout(const MVK_SocketVo& event);
    void OnCrash(const MVK_SocketVo& event);
    void OnDisconnected();
    void OnReconnectGame();
    void OnUsersCount(const MVK_SocketVo& event);
    void OnException(const MVK_SocketVo& event);
    void OnCloseClickEvent();

    Inject<JNS_GameSignals> gameSignals{this};
    // Shared with the view and the reconnect command, which leaves the record to resume here.
    Inject<JNS_IGameModel> gameModel{this};
    // Tied to Jinsor's game ID; the socket signals are listened to through it.
    games::GameConnection connection{this, MVK_GameIDs::JINSOR};
};

} // namespace ostrel::jinsor

#pragma once

#include "core/build/MVK_Constants.h"
#include "core/lobby/MVK_LobbyMediator.h"
#include "games/common/connection/GameConnection.h"
#include "games/jinsor/lobby/JNS_LobbyScreenView.h"

namespace ostrel::jinsor {

class JNS_IGameModel;

/// Loads the configuration, checks maintenance and the balance, connects, and opens the round screen unless the
/// server resumes a round, which the reconnect command opens.
class JNS_LobbyScreenMediator : public MVK_LobbyMediator {
public:
    ViewOf<JNS_LobbyScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void SetConfig(const MVK_BackendResponseVo& response) override;
    void InitializeData() override { SetData(); }
    void SetData() override;

private:
    void OnReconnectGame(const MVK_SocketVo& socketVo);
    void OpenInsufficientBalancePopup();

    Inject<JNS_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::JINSOR};
};

} // namespace ostrel::jinsor

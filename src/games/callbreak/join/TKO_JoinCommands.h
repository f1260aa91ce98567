#pragma once

#include "core/build/MVK_Constants.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/lobby/JoinCommand.h"

namespace ostrel::callbreak {

/// A table type chosen: the checks of a free table, the wallet and the token, then the gameplay screen, which sends
/// the join itself.
class TKO_JoinTableCommand : public games::JoinCommand {
public:
    void Execute() override;

private:
    Inject<TKO_IGameModel> gameModel{this};
};

/// Sends "joinTable" and waits for its acceptance, sending it again at each refusal. It ends with the gameplay screen,
/// so that a late acceptance never seats a player who has gone.
class TKO_JoinTableReqCommand : public MVK_Command {
public:
    void Execute() override;
    void Release() override;

private:
    void Send();
    void OnResposne(const MVK_SocketVo& socketVo);
    void OnJoinTableExpection(const MVK_SocketVo& socketVo);

    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MVK_GameIDs::CALLBREAK};
    TKO_JoinTableReqVo request;
};

/// Back to portrait and to the lobby, with the table forgotten.
class TKO_GameCloseCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<TKO_IGameModel> gameModel{this};
};

} // namespace ostrel::callbreak

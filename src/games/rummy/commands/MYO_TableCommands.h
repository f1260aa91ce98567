#pragma once

#include "core/build/MVK_Constants.h"
#include "core/commands/MVK_BackendCommand.h"
#include "core/commands/MVK_Command.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/history/RoundHistory.h"
#include "games/common/lobby/JoinCommand.h"

namespace ostrel {
struct MVK_SocketVo;
}

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;

/// Checks that the wallet covers the table's most costly round and that the player is signed in, and opens the table.
class MYO_JoinTableCommand : public games::JoinCommand {
public:
    void Execute() override;

private:
    Inject<MYO_IGameModel> gameModel{this};
};

/// Asks for a table once, and waits for the search's deadline or a refusal.
class MYO_JoinTableReqCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OnMatchingTime(const MVK_SocketVo& event);
    void OnException(const MVK_SocketVo& event);
    void Finish();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::RUMMY};
};

/// Reopens the table of a game that the server still runs, or closes one that has ended meanwhile.
class MYO_ReconnectGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::RUMMY};
};

/// Back to the lobby, with a notice unless the player chose to leave.
class MYO_CloseGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<MYO_IGameModel> gameModel{this};
};

/// Asks for a page of a table's rounds for the round-history popup, and lets go when the popup closes.
class MYO_GetRoundHistoryCommand : public games::GetRoundHistoryCommand {
protected:
    QString Endpoint() const override;
    QString PopupName() const override;
    void Deliver(const MVK_BackendResponseVo& response) override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
};

} // namespace ostrel::rummy

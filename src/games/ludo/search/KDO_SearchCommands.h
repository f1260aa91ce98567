#pragma once

#include "games/common/lobby/JoinCommand.h"
#include "games/ludo/match/protocol/KDO_Connection.h"

namespace ostrel {
struct MVK_SocketVo;
}

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IGameplayModel;
struct KDO_LeaveWaitingTableResVo;

namespace KDO_SearchTimes {
/// The seconds that a search is given until the server names its deadline.
constexpr double Initial = 60;
/// Added to the server's deadline, so that a table which forms at the last moment arrives in time.
constexpr double Grace = 5;
} // namespace KDO_SearchTimes

/// Checks that the player may join a table, and opens the search for it.
class KDO_JoinTableCommand : public games::JoinCommand {
public:
    void Execute() override;

private:
    Inject<KDO_IGameplayModel> gameplayModel{this};
};

/// Returns to a search that the server has kept.
class KDO_JoinWaitingReconnectCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_IGameplayModel> gameplayModel{this};
};

/// Asks to leave the search, and waits for the answer however long it takes.
class KDO_LeaveWaitingTableReqCommand : public MVK_Command {
public:
    void Execute() override;
    void Release() override;

private:
    void OnAnswer(const MVK_SocketVo& socketVo);
    void OnException(const MVK_SocketVo& socketVo);
    void Finish(const KDO_LeaveWaitingTableResVo& answer);

    Inject<KDO_GameSignals> gameSignals{this};
    KDO_Connection connection{this};
};

class KDO_LeaveWaitingTableResCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_GameSignals> gameSignals{this};
};

/// Switches the live list of other players' searches on or off.
class KDO_PubSubOngoingGamesCommand : public MVK_Command {
public:
    void Execute() override;
};

} // namespace ostrel::ludo

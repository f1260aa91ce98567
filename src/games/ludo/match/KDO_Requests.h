#pragma once

#include "games/common/events/ReadyCommand.h"
#include "games/ludo/match/KDO_MatchActor.h"

// The commands that only send a request. What the server answers arrives as events of their own.

namespace ostrel::ludo {

class KDO_SendFindTableCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

class KDO_SendReadyCommand : public KDO_MatchActor<games::ReadyCommand> {
public:
    void Execute() override;
};

class KDO_RollDiceReqCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

class KDO_MovePawnReqCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

class KDO_SkipTurnReqCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

/// Asks to leave the table. Should the server refuse, as it does once it no longer seats the player there, no
/// "playerLeftTable" follows, so the refusal takes the player out instead of leaving them on a dead table.
class KDO_LeaveTableReqCommand : public KDO_MatchCommand {
public:
    void Execute() override;
    void Release() override;

private:
    void OnException(const MVK_SocketVo& socketVo);
    void OnLeft(const MVK_SocketVo& socketVo);
};

/// Asks to hear the current table again, after an event of another.
class KDO_ChangeTableCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

} // namespace ostrel::ludo

#pragma once

#include "games/snakesandladders/protocol/SNL_Records.h"
#include "platform/signals/Signal.h"

namespace ostrel::snakesandladders {

/// The messages between the lobby, the table screen and its pieces.
class SNL_GameSignals {
public:
    Signal<SNL_TableTypeVo> JoinTable;
    /// A chat pick has gone out: the popup closes (`SNL_ChatTable` hands them to the chat).
    Signal<> OnSendMessage;
    Signal<> OnSendEmoji;
    /// Another waiting player left, and the rest were renumbered.
    Signal<SNL_LeaveWaitingTableResponseVo> PlayerLeftOnWaiting;
    /// A seat's turn ring ran out.
    Signal<> TurnTimerEnd;
    /// Each "next" settles the pawns before the turn is shown.
    Signal<> CompleteTweens;
};

} // namespace ostrel::snakesandladders

#pragma once

#include "games/handcricket/protocol/HC_Records.h"
#include "platform/signals/Signal.h"

namespace ostrel::handcricket {

/// The messages between the lobby, the table screen and its pieces.
class HC_GameSignals {
public:
    Signal<HC_TableTypeVo> JoinTable;
    /// A chat pick has gone out: the popup closes (`HC_ChatTable` hands them to the chat).
    Signal<> OnSendMessage;
    Signal<> OnSendEmoji;
    /// Another waiting player left, and the player was renumbered.
    Signal<HC_LeaveWaitingTableResponseVo> PlayerLeftOnWaiting;
    /// Each "turnStart" shows the last ball's hands at once.
    Signal<> CompleteTweens;
    Signal<> ShowOut;
    Signal<> ShowConfetti;
    Signal<> OnTossDone;
    /// The countdown to an innings' first ball has ended.
    Signal<> OnInningsStartDone;
};

} // namespace ostrel::handcricket

#pragma once

#include "games/common/history/RoundHistory.h"
#include "platform/signals/Signal.h"

#include <QString>

namespace ostrel {
struct MVK_BackendRequestVo;
struct MVK_BackendResponseVo;
} // namespace ostrel

namespace ostrel::tresko {

struct TRO_TableTypeVo;

/// The messages between Tresko's screens. Records are only declared here: include the header of those you use.
class TRO_GameSignals {
public:
    /// A page of a table's rounds, and the table's id.
    Signal<games::RoundHistoryRequestVo, QString> GetRoundHistory;
    Signal<MVK_BackendResponseVo> SetRoundHistory;
    Signal<TRO_TableTypeVo> JoinTable;
    /// The player gives up a rebuy.
    Signal<> LeaveTable;
    Signal<> OnSendMessage;
    Signal<> OnSendEmoji;
};

} // namespace ostrel::tresko

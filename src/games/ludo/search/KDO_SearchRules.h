#pragma once

#include "games/ludo/match/config/KDO_ConfigResponseVo.h"
#include "games/ludo/match/protocol/KDO_MatchmakingRecords.h"

namespace ostrel::ludo {

/// "01:05"; a time that has passed is "00:00".
QString MinutesAndSeconds(double seconds);

/// A search that others have under way, and the table that joins it.
struct KDO_OngoingSearch {
    KDO_OngoingGamesDetails entry;
    KDO_TableTypeVo table;
};

/// The entries that name one of `tables`: first those at the player's own fee, then the dearer, then the cheaper.
/// When there is none at that fee, the first cheaper one leads.
QList<KDO_OngoingSearch> OfferedSearches(const QList<KDO_OngoingGamesDetails>& entries,
                                         const QList<KDO_TableTypeVo>& tables, float currentFee);

} // namespace ostrel::ludo

#include "games/tresko/history/TRO_HistoryRecords.h"

#include "games/tresko/match/TRO_Constants.h"
#include "platform/net/Address.h"

namespace ostrel::tresko {

QString RoundHistoryAddress(const QString& tableId, int skip, int limit)
{
    return FormatAddress(TRO_BackendConstants::TRO_RequestEndpoints::ROUND_HISTORY, tableId, skip, limit);
}

QString GetwinLossColor(float amount)
{
    if (amount > 0)
        return "green";
    return amount < 0 ? "red" : "white";
}

} // namespace ostrel::tresko

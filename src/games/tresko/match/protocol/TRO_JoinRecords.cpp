/*
 * Builds two join records from a lobby table type: the request resets its player count, the buy-in
 * form copies everything but that count.
 */
#include "games/tresko/match/protocol/TRO_JoinRecords.h"

namespace ostrel::tresko {

TRO_JoinTableRequestVo::TRO_JoinTableRequestVo(TRO_TableTypeVo chosen)
    : tableType(std::move(chosen))
{
    tableType.userCount = "0";
}

TRO_BuyInTableTypeVo::TRO_BuyInTableTypeVo(const TRO_TableTypeVo& type)
    : tableTypeId(type.tableTypeId)
    , initialBetAmount(type.initialBetAmount)
    , minJoinAmount(type.minJoinAmount)
    , potLimit(type.potLimit)
    , gameType(type.gameType)
{
}

} // namespace ostrel::tresko

/*
 * Adds up the per-game records into one and lists their JSON keys. The games are named one by one
 * in the sum and again in the key list, so a new game has to be entered in both.
 */
#include "core/profile/MVK_StatisticsResponseVo.h"

#include "platform/json/JsonFields.h"

namespace ostrel {

void MVK_StatisticsVo::Fields(JsonFields& f)
{
    f("earnedMoney", earnedMoney)("winMatches", winMatches)("lossMatches", lossMatches);
}

MVK_StatisticsVo MVK_StatisticsResponseVo::Sum() const
{
    MVK_StatisticsVo sum;
    // The braced list holds copies of the records, which is cheap for three numbers each. A game
    // missing from it would still be read from JSON but not counted in the totals.
    for (const MVK_StatisticsVo& game :
         {ludo, tresko, callbreak, zizeDureVuzavorive, snakesandladders, rummy, jinsor, handCricket}) {
        sum.earnedMoney += game.earnedMoney;
        sum.winMatches += game.winMatches;
        sum.lossMatches += game.lossMatches;
    }
    return sum;
}

void MVK_StatisticsResponseVo::Fields(JsonFields& f)
{
    f("ludo", ludo)("tresko", tresko)("callbreak", callbreak)("zizeDureVuzavorive", zizeDureVuzavorive);
    f("snakesandladders", snakesandladders)("rummy", rummy)("jinsor", jinsor)("handCricket", handCricket);
}

} // namespace ostrel

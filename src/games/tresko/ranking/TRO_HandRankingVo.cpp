/*
 * Holds the fixed content of the ranking list: the constructor builds six ranks with example
 * hands, and each rank derives its text keys from its number.
 */
#include "games/tresko/ranking/TRO_HandRankingVo.h"

namespace ostrel::tresko {

QString TRO_HandRankingCellVo::NameKey() const
{
    // Rank 3 gives "TRO_HandRanking_003"; the fixed zeros suit one-digit ranks.
    return "TRO_HandRanking_00" + QString::number(rankNumber);
}

TRO_HandRankingVo::TRO_HandRankingVo()
    : items{
        GetItem(1, {"AS", "AD", "AH"}, {"2S", "2D", "2H"}), GetItem(2, {"AS", "KS", "QS"}, {"2S", "3S", "4S"}),
        GetItem(3, {"AS", "KH", "QD"}, {"2S", "3H", "4D"}), GetItem(4, {"AH", "KH", "JH"}, {"2D", "3D", "5D"}),
        GetItem(5, {"AS", "AD", "KH"}, {"2S", "2D", "3C"}), GetItem(6, {"AD", "KH", "JC"}, {"2C", "3H", "5D"}),
    }
{
}

TRO_HandRankingCellVo TRO_HandRankingVo::GetItem(int rankNumber, const QStringList& highestCards,
                                                 const QStringList& lowestCards)
{
    return {rankNumber, highestCards, lowestCards};
}

} // namespace ostrel::tresko

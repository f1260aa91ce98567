#pragma once

#include <QStringList>

namespace ostrel::tresko {

/// One rank of the hand-ranking list, with its highest and lowest example.
struct TRO_HandRankingCellVo {
    int rankNumber = 0; ///< 1, the best, to 6.
    QStringList highestCards;
    QStringList lowestCards;

    /// "TRO_HandRanking_001" and its description, "TRO_HandRanking_001_1".
    QString NameKey() const;
    QString DescriptionKey() const { return NameKey() + "_1"; }
};

/// The six ranks in order: three of a kind, straight flush, straight, flush, pair, high card.
struct TRO_HandRankingVo {
    QList<TRO_HandRankingCellVo> items;

    TRO_HandRankingVo();
    static TRO_HandRankingCellVo GetItem(int rankNumber, const QStringList& highestCards,
                                         const QStringList& lowestCards);
};

} // namespace ostrel::tresko

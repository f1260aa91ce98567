/*
 * Fills one row of the ranking list with a rank's texts and its two example hands, on a scheduled
 * call after the record is stored.
 */
#include "games/tresko/ranking/TRO_HandRankingCellView.h"

namespace ostrel::tresko {

void TRO_HandRankingCellView::Initialize(const TRO_HandRankingCellVo& record)
{
    cellVo = record;
    // Show reads the stored record, so a cell reused before the call runs shows the later rank.
    Schedule(0, [this] { Show(); });
}

void TRO_HandRankingCellView::Show()
{
    rankNumberText->SetPlainText(QString::number(cellVo.rankNumber));
    rankNameText->SetKey(cellVo.NameKey());
    descriptionText->SetKey(cellVo.DescriptionKey());
    for (int index = 0; index < 3; ++index) {
        for (const auto& [cards, texts] :
             {std::pair(&highestCards, &cellVo.highestCards), std::pair(&lowestCards, &cellVo.lowestCards)}) {
            // A row with fewer than three cards yields null here.
            TRO_CardView* card = cards->value(index);
            if (!card)
                continue;
            card->SetCard(texts->value(index));
            card->SetVisibility(true);
            card->SetWinner({}, true);
        }
    }
}

} // namespace ostrel::tresko

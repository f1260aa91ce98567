#pragma once

#include "core/views/MVK_EventView.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/ranking/TRO_HandRankingVo.h"
#include "ui/lists/ListCell.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

/// One rank of the hand-ranking list: its number, name and description, and its highest and lowest hands.
class TRO_HandRankingCellView : public MVK_EventView, public ListCell {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, rankNumberText)
    SCENE_REF(ostrel::Label, rankNameText)
    SCENE_REF(ostrel::Label, descriptionText)
    SCENE_LIST(ostrel::tresko::TRO_CardView, highestCards)
    SCENE_LIST(ostrel::tresko::TRO_CardView, lowestCards)

public:
    static constexpr double CellHeight = 375;

    using MVK_EventView::MVK_EventView;

    /// Shows the rank once the frame's layout is done, with every card face up and unmarked.
    void Initialize(const TRO_HandRankingCellVo& record);

private:
    void Show();

    TRO_HandRankingCellVo cellVo;
};

} // namespace ostrel::tresko

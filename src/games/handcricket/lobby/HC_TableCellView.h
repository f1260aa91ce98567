#pragma once

#include "games/common/tablelobby/TableTypeCell.h"
#include "games/handcricket/config/HC_ConfigResponseVo.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"
#include "ui/text/Label.h"

namespace ostrel::handcricket {

/// One table type: the fee on its join button, the prize, the wickets of a side, the two players, who is online and
/// the day's free games.
class HC_TableCellView : public games::TableTypeCellView<HC_TableTypeVo, HC_IGameModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, wicketsCountText)
    SCENE_REF(ostrel::Label, numberOfPlayersText)

public:
    using TableTypeCellView::TableTypeCellView;

protected:
    bool IsFreeTable() const override { return TableTypeVo.IsFreeTable(); }
    void FillTable() override;
};

class HC_TableCellMediator : public games::TableTypeCellMediator<HC_TableCellView, HC_GameSignals> { };

} // namespace ostrel::handcricket

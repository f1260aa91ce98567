#pragma once

#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/config/TKO_ConfigResponseVo.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/tablelobby/TableTypeCell.h"

namespace ostrel::callbreak {

/// A table type in the lobby: the fee on its join button, the prize, the rounds, who is online and the day's free
/// games.
class TKO_TableCellView : public games::TableTypeCellView<TKO_TableTypeVo, TKO_IGameModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, numberOfRoundsText)

public:
    using TableTypeCellView::TableTypeCellView;

protected:
    bool IsFreeTable() const override { return TableTypeVo.IsFreeTable(); }
    void FillTable() override;
};

class TKO_TableCellMediator : public games::TableTypeCellMediator<TKO_TableCellView, TKO_GameSignals> { };

} // namespace ostrel::callbreak

#pragma once

#include "games/common/tablelobby/TableTypeCell.h"
#include "games/snakesandladders/config/SNL_ConfigResponseVo.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "ui/text/Label.h"

namespace ostrel::snakesandladders {

/// One table type of the lobby: the fee on its join button, the prize for two and for a full table, the players, the
/// players online and the day's free games.
class SNL_TableCellView : public games::TableTypeCellView<SNL_TableTypeVo, SNL_IGameModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, fromWinAmountText)
    SCENE_REF(ostrel::Label, toWinAmountText)
    SCENE_REF(QQuickItem, toTitleTextObj)
    SCENE_REF(ostrel::Label, numberOfPlayersText)

public:
    using TableTypeCellView::TableTypeCellView;

protected:
    bool IsFreeTable() const override { return TableTypeVo.IsFreeTable(); }
    void FillTable() override;
};

class SNL_TableCellMediator : public games::TableTypeCellMediator<SNL_TableCellView, SNL_GameSignals> { };

} // namespace ostrel::snakesandladders

#pragma once

#include "games/common/tablelobby/TableTypeCell.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/config/TRO_ConfigResponseVo.h"
#include "games/tresko/match/model/TRO_IGameModel.h"

namespace ostrel::tresko {

/// One table type of the lobby: its least buy-in on the join button, its boot and pot limit, and who plays it. The boot
/// and the pot limit are the shared cell's figure over its caption, the caption in the default #FFCB57.
class TRO_TableCellView : public games::TableTypeCellView<TRO_TableTypeVo, TRO_IGameModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, betAmountText)
    SCENE_REF(ostrel::Label, potLimitAmountText)

public:
    static constexpr double CellHeight = 256;
    inline static const QString ONLINE_PLAYERS_TEXT_FORMAT = "<color={0}></color> <color=#FFCB57>{1} {2}</color>";

    explicit TRO_TableCellView(QQuickItem* parent = nullptr);

protected:
    void FillTable() override;
};

class TRO_TableCellMediator : public games::TableTypeCellMediator<TRO_TableCellView, TRO_GameSignals> { };

} // namespace ostrel::tresko

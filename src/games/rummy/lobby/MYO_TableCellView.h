/*
 * Declares the lobby cell for one Rummy table type and its mediator, both built on shared
 * templates, so only the labels and the text format are Rummy's own.
 */
#pragma once

#include "games/common/tablelobby/TableTypeCell.h"
#include "games/rummy/config/MYO_ConfigResponseVo.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"

namespace ostrel::rummy {

/// A table type in the lobby: entry fee, point value, seats and players online.
class MYO_TableCellView : public games::TableTypeCellView<MYO_TableTypeVo, MYO_IGameModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, pointValueText)
    SCENE_REF(ostrel::Label, entryFeeText)
    SCENE_REF(ostrel::Label, numberOfPlayersText)

public:
    // Takes three arguments: {0} is a colour value, while {1} and {2} are the text shown in the
    // fixed colour.
    inline static const QString ONLINE_PLAYERS_TEXT_FORMAT = "<color={0}></color> <color=#FFCB57>{1} {2}</color>";

    explicit MYO_TableCellView(QQuickItem* parent = nullptr);

protected:
    void FillTable() override;
};

class MYO_TableCellMediator : public games::TableTypeCellMediator<MYO_TableCellView, MYO_GameSignals> { };

} // namespace ostrel::rummy

#pragma once

#include "games/common/tablelobby/TableCellMediator.h"
#include "games/handcricket/config/HC_ConfigResponseVo.h"
#include "ui/text/Label.h"

namespace ostrel::handcricket {

class HC_GameSignals;
class HC_IGameModel;

/// One table type: the fee on its join button, the prize, the wickets of a side, the two players, who is online and
/// the day's free games.
class HC_TableCellView : public games::TableCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, wicketsCountText)
    SCENE_REF(ostrel::Label, numberOfPlayersText)

public:
    HC_TableTypeVo TableTypeVo;

    using games::TableCellView::TableCellView;

    void Initialize(const HC_TableTypeVo& table);

protected:
    QString TableTypeId() const override { return TableTypeVo.tableTypeId; }
    QString UserCount() const override { return QString::number(TableTypeVo.userCount); }
    bool IsFreeTable() const override { return TableTypeVo.IsFreeTable(); }
    const MVK_OnlineUsersCount* OnlineUsersCount() const override;
    void FillTable() override;
    void ReloadTable() override;

private:
    Inject<HC_IGameModel> gameModel{this};
};

class HC_TableCellMediator : public games::TableCellMediator {
public:
    ViewOf<HC_TableCellView> view{this};

protected:
    void OnTableClicked() override;

private:
    Inject<HC_GameSignals> gameSignals{this};
};

} // namespace ostrel::handcricket

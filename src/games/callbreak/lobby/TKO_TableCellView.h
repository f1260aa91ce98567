#pragma once

#include "games/callbreak/config/TKO_ConfigResponseVo.h"
#include "games/common/tablelobby/TableCellMediator.h"

namespace ostrel::callbreak {

class TKO_GameSignals;
class TKO_IGameModel;

class TKO_TableCellView : public games::TableCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, numberOfRoundsText)

public:
    TKO_TableTypeVo TableTypeVo;

    using games::TableCellView::TableCellView;

    void Initialize(const TKO_TableTypeVo& table);

protected:
    QString TableTypeId() const override { return TableTypeVo.tableTypeId; }
    QString UserCount() const override { return TableTypeVo.userCount; }
    bool IsFreeTable() const override { return TableTypeVo.IsFreeTable(); }
    const MVK_OnlineUsersCount* OnlineUsersCount() const override;
    void FillTable() override;
    void ReloadTable() override;

private:
    Inject<TKO_IGameModel> gameModel{this};
};

class TKO_TableCellMediator : public games::TableCellMediator {
public:
    ViewOf<TKO_TableCellView> view{this};

protected:
    void OnTableClicked() override;

private:
    Inject<TKO_GameSignals> gameSignals{this};
};

} // namespace ostrel::callbreak

#pragma once

#include "games/common/tablelobby/TableCellMediator.h"
#include "games/rummy/config/MYO_ConfigResponseVo.h"

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;

/// A table type in the lobby: entry fee, point value, seats and players online.
class MYO_TableCellView : public games::TableCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, pointValueText)
    SCENE_REF(ostrel::Label, entryFeeText)
    SCENE_REF(ostrel::Label, numberOfPlayersText)

public:
    MYO_TableTypeVo TableTypeVo;

    using games::TableCellView::TableCellView;

    void Initialize(const MYO_TableTypeVo& table);

protected:
    QString TableTypeId() const override { return TableTypeVo.tableTypeId; }
    QString UserCount() const override { return TableTypeVo.userCount; }
    const MVK_OnlineUsersCount* OnlineUsersCount() const override;
    void FillTable() override;
    void ReloadTable() override;

private:
    Inject<MYO_IGameModel> gameModel{this};
};

class MYO_TableCellMediator : public games::TableCellMediator {
public:
    ViewOf<MYO_TableCellView> view{this};

protected:
    void OnTableClicked() override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
};

} // namespace ostrel::rummy

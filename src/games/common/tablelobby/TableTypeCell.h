#pragma once

#include "games/common/tablelobby/TableCellMediator.h"
#include "platform/injection/Inject.h"

#include <QString>

namespace ostrel::games {

/// The cell of one of a game's table types, as its configuration lists them in `tables` with `tableTypeId` and
/// `userCount`: it keeps the type's record and takes it afresh from the game model's `Config` when the lobby has
/// written new counts there. The game's cell derives from it and writes its own lines in `FillTable`.
///
///     class TKO_TableCellView : public games::TableTypeCellView<TKO_TableTypeVo, TKO_IGameModel> { ... };
template <class TableType, class GameModel>
class TableTypeCellView : public TableCellView {
public:
    TableType TableTypeVo;

    using TableCellView::TableCellView;

    void Initialize(const TableType& table)
    {
        TableTypeVo = table;
        hasTable = true;
        TableCellView::Initialize();
    }

protected:
    QString TableTypeId() const override { return TableTypeVo.tableTypeId; }
    QString UserCount() const override
    {
        if constexpr (std::is_arithmetic_v<decltype(TableTypeVo.userCount)>)
            return QString::number(TableTypeVo.userCount);
        else
            return TableTypeVo.userCount;
    }
    const MVK_OnlineUsersCount* OnlineUsersCount() const override
    {
        return gameModel->Config ? &gameModel->Config->onlineUsersCount : nullptr;
    }
    void ReloadTable() override
    {
        if (!gameModel->Config)
            return;
        for (const TableType& table : gameModel->Config->tables) {
            if (table.tableTypeId == TableTypeVo.tableTypeId)
                return void(TableTypeVo = table);
        }
    }

    Inject<GameModel> gameModel{this};
};

/// Hands a tap on a table type's cell to the game's `JoinTable` signal, with the cell's record.
template <class Cell, class GameSignals>
class TableTypeCellMediator : public TableCellMediator {
public:
    ViewOf<Cell> view{this};

protected:
    void OnTableClicked() override { gameSignals->JoinTable.Dispatch(view->TableTypeVo); }

    Inject<GameSignals> gameSignals{this};
};

} // namespace ostrel::games

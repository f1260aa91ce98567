#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IBoardModel;

/// Puts all pawns of each seated player on that player's start cell.
class KDO_SetPlayerStartCellCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_IBoardModel> boardModel{this};
    Inject<KDO_GameSignals> gameSignals{this};
};

class KDO_SetPawnToCellCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_IBoardModel> boardModel{this};
};

/// Lays out the pawns of a cell whose list has changed.
class KDO_RefreshCellCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_IBoardModel> boardModel{this};
};

} // namespace ostrel::ludo

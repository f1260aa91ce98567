/*
 * Ties the shared table lobby to this game's configuration, cells, model and signals. The base
 * class asks for names and storage through the overrides, and a join leaves here as a signal
 * instead of opening the table directly.
 */
#pragma once

#include "games/common/tablelobby/TableLobbyMediator.h"
#include "games/snakesandladders/lobby/SNL_LobbyScreenView.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

/// The lobby of table types, with the player's pawn colour beside them.
class SNL_LobbyScreenMediator : public games::TableLobby<SNL_ConfigResponseVo, SNL_TableCellView> {
public:
    ViewOf<SNL_LobbyScreenView> view{this};

    /// The table types listed now, in the configuration's order.
    QList<SNL_TableTypeVo> GetTables() const;

protected:
    QString GameId() const override;
    QString BundleName() const override { return "snakesandladders"; }
    QString ProfileSource() const override { return "SNL_Lobby"; }
    QString ConfirmationPopupName() const override;
    // Returns the model's own optional by reference, so what the base class stores through it is
    // what GetTables and SetData read.
    std::optional<SNL_ConfigResponseVo>& StoredConfig() override { return gameModel->Config; }
    // Sends the same signal as a tap on a cell.
    void JoinTable(const SNL_TableTypeVo& table) override { gameSignals->JoinTable.Dispatch(table); }
    std::optional<SNL_TableTypeVo> LastTable() const override;
    void OnRegister() override;
    void SetData() override;

private:
    Inject<SNL_IGameModel> gameModel{this};
    Inject<SNL_GameSignals> gameSignals{this};
};

} // namespace ostrel::snakesandladders

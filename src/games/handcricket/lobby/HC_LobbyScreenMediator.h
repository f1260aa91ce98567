/*
 * Adapts the shared table lobby to Hand Cricket through small overrides, with the configuration
 * and cell types given as template arguments. The overrides draw on the injected game model and
 * signals, so the lobby's configuration and last table live in the model and not in this class.
 */
#pragma once

#include "games/common/tablelobby/TableLobbyMediator.h"
#include "games/handcricket/lobby/HC_LobbyScreenView.h"
#include "games/handcricket/lobby/HC_TableCellView.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"

namespace ostrel::handcricket {

class HC_LobbyScreenMediator : public games::TableLobby<HC_ConfigResponseVo, HC_TableCellView> {
public:
    ViewOf<HC_LobbyScreenView> view{this};

protected:
    QString GameId() const override;
    QString BundleName() const override { return "handcricket"; }
    QString ProfileSource() const override { return "HC_Lobby"; }
    QString ConfirmationPopupName() const override;
    std::optional<HC_ConfigResponseVo>& StoredConfig() override;
    void JoinTable(const HC_TableTypeVo& table) override;
    // SelectedTable is a plain value, so the optional returned here is never empty: before a first
    // join it holds a default table with an empty id.
    std::optional<HC_TableTypeVo> LastTable() const override { return gameModel->SelectedTable; }
    void OnRegister() override;

private:
    Inject<HC_IGameModel> gameModel{this};
    Inject<HC_GameSignals> gameSignals{this};
    /// Only in a development build.
    std::unique_ptr<QObject> developerKeys;
};

} // namespace ostrel::handcricket

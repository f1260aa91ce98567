/*
 * Ties the shared table lobby to Rummy's config, cell and view types through a handful of
 * overrides, which reach the game only through its model and signals.
 */
#pragma once

#include "games/common/tablelobby/TableLobbyMediator.h"
#include "games/rummy/lobby/MYO_LobbyScreenView.h"
#include "games/rummy/lobby/MYO_TableCellView.h"

namespace ostrel::rummy {

class MYO_LobbyScreenMediator : public games::TableLobby<MYO_ConfigResponseVo, MYO_TableCellView> {
public:
    ViewOf<MYO_LobbyScreenView> view{this};

protected:
    QString GameId() const override;
    QString BundleName() const override { return "rummy"; }
    QString ProfileSource() const override { return "MYO_Lobby"; }
    QString ConfirmationPopupName() const override;
    // Hands out a reference to the game model's own Config, so whatever the base writes through it
    // is what the model's other readers see.
    std::optional<MYO_ConfigResponseVo>& StoredConfig() override;
    void JoinTable(const MYO_TableTypeVo& table) override;
    /// Every table type in every edition: Rummy has no free tables.
    QList<qsizetype> ShownTables(const QList<MYO_TableTypeVo>& tables) const override;
    /// No link joins a Rummy table.
    void OnDeeplinking(const QString& location) override;

private:
    Inject<MYO_IGameModel> gameModel{this};
    Inject<MYO_GameSignals> gameSignals{this};
};

} // namespace ostrel::rummy

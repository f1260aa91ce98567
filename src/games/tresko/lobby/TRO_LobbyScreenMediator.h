#pragma once

#include "games/common/tablelobby/TableLobbyMediator.h"
#include "games/tresko/lobby/TRO_LobbyScreenView.h"
#include "games/tresko/lobby/TRO_TableCellView.h"

namespace ostrel::tresko {

class TRO_IGameModel;
class TRO_GameSignals;

/// The table types of Tresko's configuration, by the chosen kind of table; a link joins the one of its least buy-in.
class TRO_LobbyScreenMediator : public games::TableLobby<TRO_ConfigResponseVo, TRO_TableCellView> {
public:
    ViewOf<TRO_LobbyScreenView> view{this};

    /// Any lists every table type; nothing in the lobby changes it.
    TRO_TableType tableType = TRO_TableType::Any;

protected:
    QString GameId() const override;
    QString BundleName() const override { return "tresko"; }
    QString ProfileSource() const override { return "QX_Lobby"; }
    QString ConfirmationPopupName() const override;
    std::optional<TRO_ConfigResponseVo>& StoredConfig() override;
    void JoinTable(const TRO_TableTypeVo& table) override;
    QString LinkAmount(const TRO_TableTypeVo& table) const override { return table.minJoinAmount; }
    QList<qsizetype> ShownTables(const QList<TRO_TableTypeVo>& tables) const override;

private:
    Inject<TRO_IGameModel> gameModel{this};
    Inject<TRO_GameSignals> gameSignals{this};
};

} // namespace ostrel::tresko

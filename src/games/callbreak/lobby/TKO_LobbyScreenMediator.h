/*
 * Fits the shared table lobby to Callbreak's configuration and table cell. The overrides are its
 * only additions: they hand over names, or pass reads and joins on to the game model and the game
 * signals.
 */
#pragma once

#include "games/callbreak/lobby/TKO_LobbyScreenView.h"
#include "games/callbreak/lobby/TKO_TableCellView.h"
#include "games/common/tablelobby/TableLobbyMediator.h"

namespace ostrel::callbreak {

class TKO_LobbyScreenMediator : public games::TableLobby<TKO_ConfigResponseVo, TKO_TableCellView> {
public:
    ViewOf<TKO_LobbyScreenView> view{this};

protected:
    QString GameId() const override;
    QString BundleName() const override { return "callbreak"; }
    QString ProfileSource() const override { return "CB_Lobby"; }
    QString ConfirmationPopupName() const override;
    std::optional<TKO_ConfigResponseVo>& StoredConfig() override;
    // Makes no checks itself; those of fee, balance and sign-in are in `TKO_JoinTableCommand`.
    void JoinTable(const TKO_TableTypeVo& table) override;
    std::optional<TKO_TableTypeVo> LastTable() const override;

private:
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_GameSignals> gameSignals{this};
};

} // namespace ostrel::callbreak

/*
 * Joins the lobby's view to the game's models and signals, and serves as the delegate of the table
 * list. The list asks it for the number, height and content of the rows. The overrides are steps
 * of the shared lobby flow in MVK_LobbyMediator, while the private methods hold what is particular
 * to Ludo.
 */
#pragma once

#include "core/lobby/MVK_LobbyMediator.h"
#include "games/ludo/lobby/KDO_LobbyScreenView.h"

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IGameModel;
class KDO_IGameplayModel;

class KDO_LobbyScreenMediator : public MVK_LobbyMediator, public ListDelegate {
public:
    ViewOf<KDO_LobbyScreenView> view{this};

    int GetNumberOfCells() override { return int(tablesResponseVo.tables.size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void OnStart() override;
    void SetLogoTexture(const QImage& texture) override { view->SetGameLogoBanner(texture); }
    void SetConfig(const MVK_BackendResponseVo& response) override;
    void InitializeData() override;
    void SetData() override;
    void PlayAgain() override;

private:
    void SetToggle(KDO_TableType mode);
    void SetTables();
    void JoinTable(const KDO_TableTypeVo& table);
    void OnDeeplinking(const QString& location);
    void OnUsersCountReceived(const MVK_SocketVo& socketVo);
    void ShowOnlineCount();

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameModel> gameModel{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    // The tables of the mode in gameModel, refilled by SetTables. The list's row count and content
    // both come from here, so reload the list after a change.
    KDO_TablesResponseVo tablesResponseVo;
};

} // namespace ostrel::ludo

#pragma once

#include "core/build/MVK_Constants.h"
#include "core/lobby/MVK_LobbyMediator.h"
#include "games/common/connection/GameConnection.h"
#include "games/snakesandladders/lobby/SNL_LobbyScreenView.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::snakesandladders {

/// Fetches the configuration, refreshes the profile, opens the game's connection and lists the table types with their
/// counts; joins from a cell, a link or play again.
class SNL_LobbyScreenMediator : public MVK_LobbyMediator, public ListDelegate {
public:
    ViewOf<SNL_LobbyScreenView> view{this};

    int GetNumberOfCells() override { return int(tablesResponseVo.tableTypes.size()); }
    double GetCellViewSize(int /*dataIndex*/) override { return 256; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;
    const QList<SNL_TableTypeVo>& GetTables() const { return tablesResponseVo.tableTypes; }

protected:
    void OnRegister() override;
    void OnStart() override { SetGame(MVK_GameIDs::SNAKES_AND_LADDERS, true); }
    void SetLogoTexture(const QImage& texture) override { view->SetGameLogoBanner(texture); }
    void SetConfig(const MVK_BackendResponseVo& response) override;
    void InitializeData() override;
    void SetData() override;
    void PlayAgain() override;

private:
    void SetTables();
    void SetTableUserCount(const QString& tableTypeId, int userCount);
    void OnDeeplinking(const QString& location);
    void OnUsersCountReceived(const MVK_SocketVo& socketVo);
    void ShowOnlineCount();

    Inject<SNL_IGameModel> gameModel{this};
    Inject<SNL_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MVK_GameIDs::SNAKES_AND_LADDERS};
    SNL_TablesResponseVo tablesResponseVo;
};

} // namespace ostrel::snakesandladders

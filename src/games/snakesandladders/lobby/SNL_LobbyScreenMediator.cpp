#include "games/snakesandladders/lobby/SNL_LobbyScreenMediator.h"

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "games/snakesandladders/protocol/SNL_SocketConstants.h"
#include "platform/bundles/ContentBundle.h"

namespace ostrel::snakesandladders {

using namespace SNL_SocketConstants;
using namespace SNL_PanelConstants;

void SNL_LobbyScreenMediator::OnRegister()
{
    Listen(view->SelectPawnButtonClick, [this] { OpenPopup(SNL_PopupNames::PAWN_SELECTION_POPUP); });
    Listen(appSignals->GetDeeplinking, &SNL_LobbyScreenMediator::OnDeeplinking);
    Listen(socketSignals->UsersCountReceived, &SNL_LobbyScreenMediator::OnUsersCountReceived);
    connection.Listen(SNL_ResponseEndpoints::GET_USER_COUNT, [this](const MVK_SocketVo& event) {
        if (const auto counts = ReadEvent<SNL_TablesResponseVo>(event)) {
            for (const SNL_TableTypeVo& count : counts->tableTypes)
                SetTableUserCount(count.tableTypeId, count.userCount);
        }
    });
    connection.Listen(SNL_ResponseEndpoints::TABLE_USER_COUNT, [this](const MVK_SocketVo& event) {
        if (const auto count = ReadEvent<SNL_TableTypeVo>(event))
            SetTableUserCount(count->tableTypeId, count->userCount);
    });
    view->SetDelegate(this);
    audioService->LoadGameAudio(ContentBundle::AudioClips("snakesandladders"));
    MVK_LobbyMediator::OnRegister();
}

void SNL_LobbyScreenMediator::SetConfig(const MVK_BackendResponseVo& response)
{
    const auto document = response.GetData<SNL_ConfigResponseVo>();
    if (!document)
        return OpenUnreadableConfigConfirmationPopup(SNL_PopupNames::CONFIRMATION_POPUP);
    gameModel->Config = *document;
    gameModel->Config.Initialize();
    if (gameModel->Config.underMaintenance && !appModel->BuildConfig.IsMaintenanceBypass())
        return OpenUnderMaintenanceConfirmationPopup(SNL_PopupNames::CONFIRMATION_POPUP);
    if (gameModel->Config.onlineUsersCount.isUserCountEnabled) {
        view->InitializeUserCount();
        ShowOnlineCount();
    }
    RefreshProfile("SNL_Lobby");
}

void SNL_LobbyScreenMediator::InitializeData()
{
    SetData();
}

void SNL_LobbyScreenMediator::SetData()
{
    view->OnSetData(gameModel->Config);
    SetTables();
    view->Loading()->setVisible(false);
    view->NoData()->setVisible(tablesResponseVo.tableTypes.isEmpty());
    view->ReloadData(true);
    connection.Send(SNL_RequestEndpoints::GET_USER_COUNT, MVK_SocketVo());
    MVK_LobbyMediator::SetData();
}

void SNL_LobbyScreenMediator::SetTables()
{
    QList<SNL_TableTypeVo> tables = gameModel->Config.tables;
    if (!MVK_Constants::IS_PRO_VERSION) {
        const auto free = std::ranges::find_if(tables, &SNL_TableTypeVo::IsFreeTable);
        tables = free == tables.end() ? QList<SNL_TableTypeVo>() : QList<SNL_TableTypeVo>{*free};
    }
    tablesResponseVo.AddData(tables);
}

void SNL_LobbyScreenMediator::SetTableUserCount(const QString& tableTypeId, int userCount)
{
    const auto table = std::ranges::find(tablesResponseVo.tableTypes, tableTypeId, &SNL_TableTypeVo::tableTypeId);
    if (table != tablesResponseVo.tableTypes.end())
        table->userCount = userCount;
}

void SNL_LobbyScreenMediator::OnUsersCountReceived(const MVK_SocketVo& socketVo)
{
    if (const std::optional<int> count = OnlineCountOf(socketVo)) {
        appModel->OnlineUsersCounts.insert(MVK_GameIDs::SNAKES_AND_LADDERS, *count);
        ShowOnlineCount();
    }
}

void SNL_LobbyScreenMediator::ShowOnlineCount()
{
    // The server tells the count only now and then: a lobby that opens again shows the last one at once.
    const auto count = appModel->OnlineUsersCounts.constFind(MVK_GameIDs::SNAKES_AND_LADDERS);
    if (count != appModel->OnlineUsersCounts.cend() && gameModel->Config.onlineUsersCount.isUserCountEnabled)
        view->SetOnlineCount(qint64(*count) + gameModel->Config.onlineUsersCount.totalUserCountOffset);
}

void SNL_LobbyScreenMediator::OnDeeplinking(const QString& location)
{
    if (!location.contains("Join", Qt::CaseInsensitive))
        return;
    const QString amount = location.section(u'=', -1);
    const auto table = std::ranges::find(tablesResponseVo.tableTypes, amount, &SNL_TableTypeVo::amount);
    if (table != tablesResponseVo.tableTypes.end())
        gameSignals->JoinTable.Dispatch(*table);
}

void SNL_LobbyScreenMediator::PlayAgain()
{
    MVK_LobbyMediator::PlayAgain();
    const QString& last = gameModel->SelectedTable.tableTypeId;
    const auto isLast = [&](const SNL_TableTypeVo& table) { return table.tableTypeId == last; };
    if (std::ranges::any_of(gameModel->Config.tables, isLast))
        gameSignals->JoinTable.Dispatch(gameModel->SelectedTable);
}

ListCell* SNL_LobbyScreenMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<SNL_TableCellView>();
    row->Initialize(tablesResponseVo.tableTypes[dataIndex]);
    return row;
}

} // namespace ostrel::snakesandladders

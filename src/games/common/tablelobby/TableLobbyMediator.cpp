#include "games/common/tablelobby/TableLobbyMediator.h"

#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/ReadEvent.h"
#include "platform/bundles/ContentBundle.h"

namespace ostrel::games {

void TableLobbyMediator::OnRegister()
{
    Listen(appSignals->GetDeeplinking, &TableLobbyMediator::OnDeeplinking);
    Listen(socketSignals->UsersCountReceived, &TableLobbyMediator::OnUsersCountReceived);
    // The connection adds these again after every connect, and forgets them with the lobby.
    connection.Listen("allUserCount", this, &TableLobbyMediator::OnAllTablesUserCount);
    connection.Listen("userCount", this, &TableLobbyMediator::OnTableUserCount);
    lobbyView->SetDelegate(this);
    audioService->LoadGameAudio(ContentBundle::AudioClips(BundleName()));
    MVK_LobbyMediator::OnRegister();
}

void TableLobbyMediator::ShowList(const QStringList& tableIds)
{
    lobbyView->Loading()->setVisible(false);
    lobbyView->NoData()->setVisible(shown.isEmpty());
    // Rebuilding the rows in sight takes a frame of many milliseconds, and a reconnect lists the same tables again.
    if (listed == tableIds)
        return lobbyView->RefreshActiveCellViews();
    listed = tableIds;
    // Each row is filled as the list takes it: a refresh after the reload would fill them all twice.
    lobbyView->ListScroller->ReloadData(true);
}

void TableLobbyMediator::SendGetUserCountRequest()
{
    connection.Send("getUserCount", MVK_SocketVo());
}

void TableLobbyMediator::OnAllTablesUserCount(const MVK_SocketVo& socketVo)
{
    if (const auto counts = ReadEvent<TableCountsVo>(socketVo)) {
        for (const TableCountVo& count : counts->Counts())
            SetTableUserCount(count.tableTypeId, count.userCount);
    }
}

void TableLobbyMediator::OnTableUserCount(const MVK_SocketVo& socketVo)
{
    if (const auto count = ReadEvent<TableCountVo>(socketVo))
        SetTableUserCount(count->tableTypeId, count->userCount);
}

} // namespace ostrel::games

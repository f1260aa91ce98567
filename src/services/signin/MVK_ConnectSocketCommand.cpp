/*
 * Brings up one socket connection and holds the command until that connection reports success or
 * the player gives up. Execute picks the connection by ID, and Retain and Release are overridden
 * so that the signal listeners live exactly as long as the wait. An error opens a retry dialog,
 * whose answers come back through OnRetry and OnCancel.
 */
#include "services/signin/MVK_ConnectSocketCommand.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/build/MVK_Constants.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

void MVK_ConnectSocketCommand::Execute()
{
    MVK_Command::Execute();
    if (!authService->IsTokenValid())
        return socketSignals->ForceLogout.Dispatch(MVK_SocketVo());

    socketID = data.empty() ? MVK_GameIDs::OSTREL_GAMES : Parse<QString>(data, 0);
    connection = socketService->GetSocketConnectionByID(socketID);
    if (!connection) {
        LogError("Execute", "There is no connection '{0}'", socketID);
        return Fail();
    }

    // The listeners have to be in place before Connect, or a quick answer could be missed. A
    // connection that is already up is passed straight to OnConnected, which releases again.
    Retain();
    if (connection->IsConnected())
        OnConnected(MVK_SocketVo(socketID));
    else
        connection->Connect(authService->GetAuthToken());
}

void MVK_ConnectSocketCommand::Retain()
{
    AddListeners();
    MVK_Command::Retain();
}

void MVK_ConnectSocketCommand::Release()
{
    RemoveListeners();
    MVK_Command::Release();
}

void MVK_ConnectSocketCommand::AddListeners()
{
    Listen(socketSignals->Connected, &MVK_ConnectSocketCommand::OnConnected);
    Listen(socketSignals->Error, &MVK_ConnectSocketCommand::OnError);
}

void MVK_ConnectSocketCommand::RemoveListeners()
{
    StopListening(socketSignals->Connected);
    StopListening(socketSignals->Error);
}

bool MVK_ConnectSocketCommand::IsOwn(const MVK_SocketVo& socketVo) const
{
    // The signals are shared by the connections, so each answer is matched by ID. The pointer is
    // set here, as listening starts only after the null check in Execute.
    return connection->IsEquals(socketVo.socketID);
}

void MVK_ConnectSocketCommand::OnConnected(const MVK_SocketVo& socketVo)
{
    if (!IsOwn(socketVo))
        return;
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    Release();
}

void MVK_ConnectSocketCommand::OnError(const MVK_SocketVo& socketVo)
{
    // A game can be given up; without the shell's connection there is nowhere to go back to.
    if (IsOwn(socketVo))
        OpenRetryConfirmationPopup(/*showQuitOnRetry=*/socketVo.IsZidureZizuv());
}

void MVK_ConnectSocketCommand::OnRetry()
{
    MVK_Command::OnRetry();
    // A reconnect that cannot even start is handled like a reported error, so the player is asked
    // again instead of waiting for a signal.
    if (!connection->Reconnect(authService->GetAuthToken()))
        OnError(MVK_SocketVo(socketID));
}

void MVK_ConnectSocketCommand::OnCancel()
{
    MVK_Command::OnCancel();
    connection->Disconnect();
    appSignals->UnloadGame.Dispatch();
    Release();
}

} // namespace ostrel::services

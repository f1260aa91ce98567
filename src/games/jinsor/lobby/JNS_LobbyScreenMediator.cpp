#include "games/jinsor/lobby/JNS_LobbyScreenMediator.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

namespace ostrel::jinsor {

using namespace JNS_PanelConstants;

void JNS_LobbyScreenMediator::OnRegister()
{
    MVK_LobbyMediator::OnRegister();
    // The base takes a record without `isReconnected` for none to resume; Jinsor's server means the opposite.
    StopListening(socketSignals->ReconnectGame);
    connection.ListenOwn(socketSignals->ReconnectGame, this, &JNS_LobbyScreenMediator::OnReconnectGame);
    // A player who would rather not wait, or whose answers never come, can leave.
    Listen(view->BackClickAction, &JNS_LobbyScreenMediator::OnBackClicked);
}

void JNS_LobbyScreenMediator::OnStart()
{
    SetGame(MVK_GameIDs::JINSOR, false);
}

void JNS_LobbyScreenMediator::SetConfig(const MVK_BackendResponseVo& response)
{
    const auto document = response.GetData<JNS_ConfigResponseVo>();
    if (!document)
        return OpenUnreadableConfigConfirmationPopup(JNS_PopupNames::CONFIRMATION_POPUP);
    gameModel->Config = *document;
    // The maintenance bypass leaves Jinsor out.
    if (document->underMaintenance)
        return OpenUnderMaintenanceConfirmationPopup(JNS_PopupNames::CONFIRMATION_POPUP);
    RefreshProfile("JNS_Lobby");
}

void JNS_LobbyScreenMediator::OnReconnectGame(const MVK_SocketVo& socketVo)
{
    if (!isInitialized)
        return;
    // A record that resumes a round is the reconnect command's; an unreadable one is logged and opens nothing.
    const auto record = ReadEvent<JNS_ReconnectResponseVo>(socketVo);
    if (record && !record->IsReconnected())
        SetData();
}

void JNS_LobbyScreenMediator::SetData()
{
    if (!appModel->Profile.wallet.CanJoinTable(1))
        return OpenInsufficientBalancePopup();
    if (!authService->IsTokenValid()) {
        socketSignals->ForceLogout.Dispatch(MVK_SocketVo());
        return;
    }
    gameModel->ReconnectResponseVo.reset();
    gameModel->PlayerState = JNS_GameplayConstants::JNS_PlayerStatus::GAME_END;
    OpenScreen(JNS_ScreenNames::GAMEPLAY_SCREEN);
    appSignals->OpenBanner.Dispatch(gameModel->Config->assets.GetBannersByTags(*appModel, {"inapp"}));
}

void JNS_LobbyScreenMediator::OpenInsufficientBalancePopup()
{
    auto dialog = Notice("Confirmation_061", "Confirmation_116", JNS_PopupNames::CONFIRMATION_POPUP);
    dialog.OnYesButtonClicked = Guard(&JNS_LobbyScreenMediator::OnBackClicked);
    OpenPanel(dialog);
}

} // namespace ostrel::jinsor

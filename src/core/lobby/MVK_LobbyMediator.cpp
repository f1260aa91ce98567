/*
 * Leads a player from opening a lobby to its tables. `SetGame` asks for the configuration, the
 * derived game reads it and calls `RefreshProfile`, and the profile's answer either fills the
 * lobby or opens the connection first. In the latter case the reconnect answer decides. The
 * signals are shared by the application, so the handlers compare a name, an address, a source or a
 * connection before acting.
 */
#include "core/lobby/MVK_LobbyMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"

namespace ostrel {

void MVK_LobbyMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(downloadService->OnBannerLoaded, &MVK_LobbyMediator::BannerLoaded);
    Listen(appSignals->SetConfig, &MVK_LobbyMediator::OnConfigAnswered);
    Listen(appSignals->SetProfile, &MVK_LobbyMediator::SetProfile);
    Listen(socketSignals->ReconnectGame, &MVK_LobbyMediator::OnReconnected);
}

void MVK_LobbyMediator::SetGame(const QString& gameId, bool downloadLogo)
{
    const std::optional<MVK_Game> listed = appModel->AppConfig.GetGameByID(gameId);
    if (!listed) {
        LogError("SetGame", "The game '{0}' is not in the configuration", gameId);
        appSignals->UnloadGame.Dispatch();
        return;
    }
    // Set before any request goes out, because the handlers below compare answers with this game's
    // id and configuration address.
    game = *listed;
    if (downloadLogo) {
        // Stored before the load starts, so `BannerLoaded` can recognise the answer even if it
        // comes at once.
        banner = game.assets.GetBannerByTag("logo");
        downloadService->LoadBanner(banner);
    }
    RequestConfig();
}

void MVK_LobbyMediator::RequestConfig()
{
    appSignals->GetConfig.Dispatch(game.config);
}

void MVK_LobbyMediator::BannerLoaded(const QImage& texture, const QString& bannerName)
{
    // Other banners arrive by the same signal, and a failed load may bring a null image; both
    // leave the logo as it was.
    if (banner && bannerName == banner->name && !texture.isNull())
        SetLogoTexture(texture);
}

void MVK_LobbyMediator::OnConfigAnswered(const QString& configUrl, const MVK_BackendResponseVo& response)
{
    if (configUrl == game.config)
        SetConfig(response);
}

void MVK_LobbyMediator::RefreshProfile(const QString& source)
{
    // Set before the dispatch, since an answer given during it would otherwise be ignored.
    profileSource = source;
    appSignals->GetProfile.Dispatch(source);
}

void MVK_LobbyMediator::SetProfile(const QString& updateSource, bool updateStatus)
{
    // Every text contains the empty one, so without the first test a lobby that has not asked
    // would accept anyone's answer. A failed refresh stops here as well.
    if (profileSource.isEmpty() || !updateSource.contains(profileSource) || !updateStatus)
        return;
    isInitialized = true;
    const MVK_ISocketConnection* connection = socketService->GetSocketConnectionByID(game.id);
    // With a live connection there is no reconnect answer to wait for, so the lobby fills at once;
    // otherwise `OnReconnected` carries on.
    if (connection && connection->IsConnected())
        InitializeData();
    else
        appSignals->ConnectSocket.Dispatch(game.id);
}

void MVK_LobbyMediator::OnReconnected(const MVK_SocketVo& socketVo)
{
    // Before the profile is there the answer is dropped; `SetProfile` then finds the open
    // connection and fills the lobby itself.
    if (!isInitialized || !IsFromGame(socketVo))
        return;
    const auto answer = ReadEvent<MVK_ReconnectResponseVo>(socketVo);
    // Only a clear "not reconnected" shows the tables. A resumed match or an unreadable answer
    // does not.
    if (answer && !answer->isReconnected)
        InitializeData();
}

std::optional<int> MVK_LobbyMediator::OnlineCountOf(const MVK_SocketVo& socketVo) const
{
    if (!IsFromGame(socketVo))
        return std::nullopt;
    const auto answer = ReadEvent<MVK_OnlineUsersCountResponseVo>(socketVo);
    return answer ? std::optional(answer->count) : std::nullopt;
}

bool MVK_LobbyMediator::IsFromGame(const MVK_SocketVo& socketVo) const
{
    return socketVo.GetSocketID().compare(game.id, Qt::CaseInsensitive) == 0;
}

void MVK_LobbyMediator::SetData()
{
    appModel->CanDeeplink = true;
    appModel->CanShowNotifications = true;
    // The flag is cleared before the connection is tested, so a wish to play again is used up even
    // when offline and cannot start a match on a later visit.
    if (!std::exchange(appModel->IsPlayingAgain, false) || !socketService->IsConnected())
        return;
    try {
        // The call runs the game's own override; a failure there is logged and the lobby stays
        // usable.
        PlayAgain();
    } catch (const std::exception& failure) {
        LogError("SetData", "Exception: {0}", failure.what());
    }
}

void MVK_LobbyMediator::PlayAgain()
{
    Log("PlayAgain");
}

void MVK_LobbyMediator::OpenUnderMaintenanceConfirmationPopup(const QString& confirmationPopupName)
{
    auto dialog = Notice("Common_005", "Confirmation_083", confirmationPopupName);
    // The only action set here leads home, as the game cannot be entered.
    dialog.OnYesButtonClicked = Guard(&MVK_LobbyMediator::OnBackClicked);
    OpenPanel(dialog);
}

void MVK_LobbyMediator::OpenUnreadableConfigConfirmationPopup(const QString& confirmationPopupName)
{
    auto dialog = RetryDialog(confirmationPopupName);
    dialog.NoButtonText = "Common_004";
    // Yes asks for the same configuration again, and its answer returns through
    // `OnConfigAnswered`.
    dialog.OnYesButtonClicked = Guard(&MVK_LobbyMediator::RequestConfig);
    dialog.OnNoButtonClicked = Guard(&MVK_LobbyMediator::OnBackClicked);
    OpenPanel(dialog);
}

void MVK_LobbyMediator::OnBackClicked()
{
    Log("OnBackClicked");
    appSignals->UnloadGame.Dispatch();
}

} // namespace ostrel

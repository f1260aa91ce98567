/*
 * Brings the lobby up in steps: it registers its listeners, sets the game on start, stores and
 * checks the configuration that arrives, and then fills the view from it. The configuration lives
 * in the shared game model, where SetData and the online count read it back, so SetConfig has to
 * store one before SetData can run.
 */
#include "games/megatournament/lobby/MT_LobbyScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/megatournament/game/model/MT_GameplayAssets.h"

namespace ostrel::megatournament {

void MT_LobbyScreenView::OnSetData(const MT_ConfigResponseVo& config)
{
    tournamentListingView->InitializeTournaments();
    headerView->Initialize(config.GetLearningByTags(), true);
}

void MT_LobbyScreenMediator::OnRegister()
{
    Listen(appSignals->GetDeeplinking, &MT_LobbyScreenMediator::OnDeeplinking);
    Listen(socketSignals->UsersCountReceived, &MT_LobbyScreenMediator::OnUsersCountReceived);
    audioService->LoadGameAudio(MT_GameplayAssets::Load().audioClips);
    MVK_LobbyMediator::OnRegister();
}

void MT_LobbyScreenMediator::OnStart()
{
    SetGame(MT_GameId, true);
}

// An unreadable response leaves the model untouched. One under maintenance is already stored when
// its popup opens, but it returns before Initialize and the profile refresh.
void MT_LobbyScreenMediator::SetConfig(const MVK_BackendResponseVo& response)
{
    const auto document = response.GetData<MT_ConfigResponseVo>();
    if (!document)
        return OpenUnreadableConfigConfirmationPopup(MVK_PopupNames::CONFIRMATION_POPUP);
    // The reference is to the model's own copy, so Initialize below changes what later readers
    // see.
    MT_ConfigResponseVo& config = gameModel->Config.emplace(*document);
    if (config.underMaintenance && !appModel->BuildConfig.IsMaintenanceBypass())
        return OpenUnderMaintenanceConfirmationPopup(MVK_PopupNames::CONFIRMATION_POPUP);
    config.Initialize();
    if (config.onlineUsersCount.isUserCountEnabled)
        view->InitializeUserCount();
    RefreshProfile("ML_Lobby");
}

void MT_LobbyScreenMediator::SetData()
{
    // value() throws when the model holds no configuration.
    const MT_ConfigResponseVo& config = gameModel->Config.value();
    view->Loading()->setVisible(false);
    connection.Send(MT_SocketConstants::MT_RequestEndpoints::GetUserCount, MVK_SocketVo());
    view->OnSetData(config);
    appSignals->OpenBanner.Dispatch(config.assets.GetBannersByTags(*appModel, {"inapp"}));
    MVK_LobbyMediator::SetData();
}

void MT_LobbyScreenMediator::OnDeeplinking(const QString& location)
{
    if (!appModel->CanDeeplink)
        return Log("OnDeeplinking", "Deeplinking ignored as lobby is not loaded. Location: {0}", location);
    if (!location.contains("tournamentId", Qt::CaseInsensitive))
        return LogError("OnDeeplinking", "Tournament id is not provided. ");
    // The id is whatever follows the last '=', so it has to end the location: "?tournamentId=M1"
    // gives "M1".
    gameSignals->GetTournamentById.Dispatch(location.split('=').last());
}

void MT_LobbyScreenMediator::OnUsersCountReceived(const MVK_SocketVo& socketVo)
{
    if (const std::optional<int> count = OnlineCountOf(socketVo)) {
        // A count may come before the configuration does; it is then shown without an offset.
        const int offset = gameModel->Config ? gameModel->Config->onlineUsersCount.totalUserCountOffset : 0;
        view->SetOnlineCount(qint64(*count) + offset);
    }
}

} // namespace ostrel::megatournament

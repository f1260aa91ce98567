#pragma once

#include "core/config/MVK_Game.h"
#include "core/views/MVK_EventMediator.h"
#include "shell/home/OSG_HomeScreenView.h"

namespace ostrel {
struct MVK_ContentBundleDownloadVo;
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::shell {

/// Launches the game that a link names: fetches its bundle, loads its texts and opens its lobby.
class OSG_HomeScreenMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_HomeScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    void OnUsersCountReceived(const MVK_SocketVo& event);
    void OnDeeplinking(const QString& location);
    void ReportLaunchError(const QString& location, const QString& message);
    void OnBundleLoaded(const MVK_ContentBundleDownloadVo& result);
    void OpenLobby();
    void OpenBundleUnavailableConfirmationPoup();
    void OpenBundleFailureConfirmationPoup(const QString& messageKey, const QString& errorMessage);

    /// The launch under way.
    std::optional<MVK_Game> game;
    MVK_Bundle bundle;
};

} // namespace ostrel::shell

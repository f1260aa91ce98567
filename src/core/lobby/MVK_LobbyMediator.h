#pragma once

#include "core/config/MVK_Game.h"
#include "core/views/MVK_EventMediator.h"

class QImage;

namespace ostrel {

struct MVK_BackendResponseVo;
struct MVK_SocketVo;

/// The base of every game's lobby. It leads the way in, and the game fills in its own steps:
///
///     OnStart     SetGame                       asks for the logo and the game's configuration
///     SetConfig   reads it, then RefreshProfile the game's connection is opened once the profile is there
///     InitializeData, ending in SetData         shows the tables, when the server has no match to resume
class MVK_LobbyMediator : public MVK_EventMediator {
public:
    const QString& LobbyName() const { return GetMediatorName(); }

protected:
    void OnRegister() override;

    /// Leaves for the home screen when the application's configuration does not list the game.
    void SetGame(const QString& gameId, bool downloadLogo);
    virtual void SetLogoTexture(const QImage& /*texture*/) { }
    /// Hears the answer for this game's address only.
    virtual void SetConfig(const MVK_BackendResponseVo& response) = 0;
    /// `source` tags the request, so that only its own answer leads on.
    void RefreshProfile(const QString& source);
    virtual void InitializeData() = 0;
    /// Allows deep links and notifications again, and plays again if a result screen asked for it.
    virtual void SetData();
    virtual void PlayAgain();

    /// Hears "reconnectGame". A game that is told by a signal of its own listens to that with this too.
    void OnReconnected(const MVK_SocketVo& socketVo);
    /// The count of an "onlineUserCountRes"; none when it is another connection's or cannot be read.
    std::optional<int> OnlineCountOf(const MVK_SocketVo& socketVo) const;

    /// Each dialog has a button that leads back home.
    void OpenUnderMaintenanceConfirmationPopup(const QString& confirmationPopupName);
    void OpenUnreadableConfigConfirmationPopup(const QString& confirmationPopupName);
    void OnBackClicked();

    MVK_Game game;
    /// The profile has been refreshed.
    bool isInitialized = false;

private:
    void RequestConfig();
    void BannerLoaded(const QImage& texture, const QString& bannerName);
    void OnConfigAnswered(const QString& configUrl, const MVK_BackendResponseVo& response);
    void SetProfile(const QString& updateSource, bool updateStatus);
    bool IsFromGame(const MVK_SocketVo& socketVo) const;

    std::optional<MVK_Banner> banner;
    QString profileSource;
};

} // namespace ostrel

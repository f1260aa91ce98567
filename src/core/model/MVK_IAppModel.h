#pragma once

#include "core/build/MVK_BuildConfig.h"
#include "core/build/MVK_Constants.h"
#include "core/config/MVK_ConfigResponseVo.h"
#include "core/model/MVK_PersistentData.h"
#include "core/profile/MVK_ProfileResponseVo.h"
#include "core/services/MVK_IPLocationResponseVo.h"
#include "core/session/MVK_ServerTimeResponseVo.h"
#include "platform/routines/Routine.h"

#include <QHash>

namespace ostrel {

/// The state that the whole application shares. It lives as long as the application, through every log-out.
class MVK_IAppModel {
public:
    virtual ~MVK_IAppModel() = default;

    MVK_BuildConfig BuildConfig;
    MVK_ConfigResponseVo AppConfig;
    MVK_ProfileResponseVo Profile;
    MVK_ServerTimeResponseVo ServerTime;
    std::optional<MVK_IPLocationResponseVo> IPLocation;
    MVK_PersistentData PersistentData;

    /// The replay of a deep link, and the check of pending deposits. Neither is started while it runs.
    RoutineHandle DeeplinkingCoroutine;
    RoutineHandle PendingOrderIdsCoroutine;

    bool CanDeeplink = true;
    bool CanShowNotifications = true;
    bool IsPlaying = false;
    bool IsPaying = false;
    /// The player chose to play again on a result screen, and the lobby has not yet acted on it.
    bool IsPlayingAgain = false;

    /// The last count of players online that each game's lobby heard, by game id: the server tells it only now and
    /// then, and a lobby that opens again after a game shows it until the next one comes.
    QHash<QString, int> OnlineUsersCounts;
    /// One of MVK_GameIDs; empty while no game is loaded.
    QString CurrentLoadedGame;
    /// The link that waits to be followed.
    QString AbsoluteURL;
    /// Where the location check placed the player.
    QString GeolocationState;
    QString GeolocationCountry;

    /// The configured country with the profile's dialing code.
    virtual std::optional<MVK_Country> Country() const = 0;
    /// The profile's flags, which only count in the base edition.
    virtual bool IsProActive() const = 0;
    virtual bool IsConvertedToPro() const = 0;
    /// A mail link to support that says who is writing, and from which device.
    virtual QString EmailContent() const = 0;
    /// The chosen language as the configuration's tags name it: "english" or "hindi".
    virtual QString LanguageTag() const = 0;

    /// This edition's limits, as decimal texts.
    virtual QString GetUPIWithdrawLimit() const = 0;
    virtual QString GetBankWithdrawLimit() const = 0;
    virtual QString GetMaxWithdrawalsPerDayLimit() const = 0;
    virtual QString GetMaxWithdrawalLimit() const = 0;

    /// Whether one may play from this state of the player's country. A null string stands for the profile's state.
    virtual bool IsValidState(const QString& state = {}) const = 0;
};

} // namespace ostrel

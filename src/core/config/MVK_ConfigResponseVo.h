#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/ConfigSections.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_Country.h"
#include "core/config/MVK_Features.h"
#include "core/config/MVK_Game.h"
#include "core/config/MVK_OnlineUsersCount.h"
#include "core/config/MVK_Versions.h"
#include "core/profile/MVK_Device.h"

namespace ostrel {

/// The application's remote configuration.
struct MVK_ConfigResponseVo : MVK_BackendResponseVo {
    bool isInitialized = false;
    bool underMaintenance = false;
    MVK_Payments payments;
    MVK_Limits limits;
    MVK_FreeGames freeGames;
    MVK_Commissions commissions;
    MVK_Bonuses bonuses;
    MVK_Versions versions;
    MVK_SecurityChecks securityChecks;
    MVK_Reviews reviews;
    MVK_Support support;
    MVK_Builds builds;
    MVK_Assets assets;
    MVK_OnlineUsersCount onlineUsersCount;
    MVK_Features features;
    QList<MVK_Learning> learnings;
    QList<MVK_Device> blockedDevices;
    QList<MVK_Country> countries;
    QList<MVK_Game> games;

    /// Runs once the document has been stored in the application model.
    void Initialize();

    std::optional<MVK_Country> GetCountryByDialingCode(const QString& dialingCode) const;
    /// The learnings with all of `tags` that are meant for this edition and for the player's language.
    /// Defined with the application model (model/MVK_AppContent.cpp), as are the others that take it.
    QList<MVK_Learning> GetLearningByTags(const MVK_IAppModel& appModel, const QStringList& tags = {}) const;
    /// One section of the home screen: the featured games for the tag "popular", the rest for any other.
    QList<MVK_Game> GetGamesByCountryAndCategory(const QString& countryCode, const QString& tag) const;
    std::optional<MVK_Game> GetGameByID(const QString& gameID) const;

    void Fields(JsonFields& f) override;
};

} // namespace ostrel

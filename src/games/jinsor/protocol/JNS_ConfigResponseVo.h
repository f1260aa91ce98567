#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"

namespace ostrel::jinsor {

/// Jinsor's own configuration document.
struct JNS_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    /// Each replaces the bet panel's own limit only when above 0.
    double minBetAmount = 0;
    double maxBetAmount = 0;
    double deltaBetAmount = 0;
    /// The chips' amounts, separated by commas.
    std::optional<QString> betAmounts;
    MVK_OnlineUsersCount onlineUsersCount;
    QList<MVK_Learning> learnings;
    MVK_Assets assets;

    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

} // namespace ostrel::jinsor

#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"

namespace ostrel::rummy {

/// One kind of table. It also travels in the table, in a history entry and in the round history's request.
struct MYO_TableTypeVo {
    static constexpr int EntryPoints = 80;

    QString tableTypeId;
    QString variation;
    QString pointValue; ///< Of one point.
    int maxPlayer = 0;
    int matchingTime = 0;
    QString userCount = "0";

    /// What the most points a round can cost come to, as "N2": also what joining asks of the wallet.
    QString EntryFee() const;
    /// "2", or "2 - 6" for more seats.
    QString PlayerCount() const;
    void Fields(JsonFields& f);
};

/// Rummy's own configuration document.
struct MYO_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QStringList messages; ///< The quick chat.
    QList<MVK_Learning> learnings;
    QList<MYO_TableTypeVo> tables;
    MVK_Assets assets;

    void Initialize() { onlineUsersCount.Initialize(); }
    /// The learnings with all of `tags` that are meant for this edition.
    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

/// The lobby's tables, also the payload of "allUserCount".
struct MYO_TablesResponseVo : MVK_BackendResponseVo {
    QList<MYO_TableTypeVo> tables;
    bool isLoaded = false;

    void AddData(const QList<MYO_TableTypeVo>& shown);
    /// The counts that read as whole numbers.
    int GetUsersCount() const;
    void Fields(JsonFields& f) override { f("tables", tables); }
};

} // namespace ostrel::rummy

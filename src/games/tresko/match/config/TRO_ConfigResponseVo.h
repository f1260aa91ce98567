#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"

namespace ostrel::tresko {

enum class TRO_TableType { Any = 0, PvP = 1, Multiplayer = 2, Tournament = 3 };

/// One kind of table; the same record travels in the join request and answer and in a history entry.
struct TRO_TableTypeVo {
    QString tableTypeId;
    QString initialBetAmount; ///< The boot.
    QString minJoinAmount; ///< The least buy-in.
    QString potLimit;
    QString gameType; ///< "multiplayer", or anything else for two seats.
    QString userCount = "0";

    /// Multiplayer only for "multiplayer" exactly.
    TRO_TableType GetTableType() const;
    /// "PvP" or "Multiplayer".
    QString GetTableTypeName() const;
    /// The facts that the matching view shows, tab-aligned.
    QString GetTableInfo() const;
    void Fields(JsonFields& f);
};

/// Tresko's own configuration document.
struct TRO_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QStringList messages; ///< The quick chat.
    QList<MVK_Learning> learnings;
    QList<TRO_TableTypeVo> tables;
    MVK_Assets assets;

    void Initialize() { onlineUsersCount.Initialize(); }
    /// The learnings with all of `tags` that are meant for this edition.
    QList<MVK_Learning> GetLearningByTags(QStringList tags = {}) const;
    void Fields(JsonFields& f) override;
};

/// The lobby's list, and the payload of "allUserCount".
struct TRO_TablesResponseVo : MVK_BackendResponseVo {
    QList<TRO_TableTypeVo> tables;
    bool isLoaded = false; ///< Never on the wire.

    void AddData(const QList<TRO_TableTypeVo>& shown);
    /// The counts that read as whole numbers, of every table type for Any, else of that type only.
    int GetUsersCount(TRO_TableType tableType) const;
    void Fields(JsonFields& f) override { f("tables", tables); }
};

} // namespace ostrel::tresko

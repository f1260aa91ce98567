#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"

namespace ostrel::handcricket {

/// One kind of table: a fee, one prize and the wickets of a side.
struct HC_TableTypeVo {
    QString tableTypeId;
    QString amount; ///< "0" at a free table.
    QString winnings;
    QString wickets; ///< Shown as sent.
    int userCount = 0;

    bool IsFreeTable() const;
    QString GetJoinAmount() const;
    QString GetWinAmount() const;
    void Fields(JsonFields& f);
};

struct HC_Features {
    int playAgainTimer = 0; ///< Seconds; 0 or less offers no play again.

    void Fields(JsonFields& f) { f("playAgainTimer", playAgainTimer); }
};

/// The game's own configuration document.
struct HC_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QStringList messages; ///< The quick chat; a message travels as its index.
    QList<MVK_Learning> learnings;
    QList<HC_TableTypeVo> tables;
    HC_Features features;
    MVK_Assets assets;

    void Initialize() { onlineUsersCount.Initialize(); }
    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

/// The lobby's list, and the payload of "allUserCount".
struct HC_TablesResponseVo {
    QList<HC_TableTypeVo> tableTypes;
    bool isLoaded = false;

    void AddData(const QList<HC_TableTypeVo>& list);
    void Fields(JsonFields& f) { f("tableTypes", tableTypes); }
};

} // namespace ostrel::handcricket

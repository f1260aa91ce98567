#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"
#include "games/ludo/match/KDO_Enums.h"

namespace ostrel::ludo {

struct KDO_Features {
    bool isAmountSelectionEnabled = false;
    bool isAllModeEnabled = false;
    bool isQuickModeEnabled = false;
    bool isClassicModeEnabled = false;
    bool isFuriousModeEnabled = false;
    bool isTournamentModeEnabled = false;
    int playAgainTimer = 0; ///< Seconds; 0 or less offers no play again.

    void Fields(JsonFields& f);
};

/// One kind of table: a mode, a fee and a number of players.
struct KDO_TableTypeVo {
    QString tableTypeId;
    QString tableType; ///< The mode's name, in any case.
    QString amount;
    int maxPlayer = 0;
    QStringList winnings; ///< With two, three and four players at the table.
    QString userCount = "0";

    /// Both come from `Initialize`. The lower one is 0 when the prize cannot vary.
    float maxWinAmount = 0;
    float minWinAmount = 0;

    /// False when `winnings` lacks the prize of a full table.
    bool Initialize();
    bool IsFreeTable() const;
    void Fields(JsonFields& f);
};

/// Ludo's own configuration document.
struct KDO_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QStringList messages; ///< The quick chat.
    QList<MVK_Learning> learnings;
    QList<KDO_TableTypeVo> ludoTables;
    KDO_Features features;
    MVK_Assets assets;

    /// Prepares a document that has been read. A table whose prize is unknown is logged and not offered.
    void Initialize();
    QList<KDO_TableTypeVo> GetTablesByTableType(KDO_TableType type) const;
    std::optional<KDO_TableTypeVo> GetTableById(const QString& tableTypeId) const;
    /// The learnings with all of `tags` that are meant for this edition.
    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

/// The tables that a tab of the lobby shows.
struct KDO_TablesResponseVo {
    QList<KDO_TableTypeVo> tables;
    bool isLoaded = false;

    void AddData(const QList<KDO_TableTypeVo>& shown);
};

} // namespace ostrel::ludo

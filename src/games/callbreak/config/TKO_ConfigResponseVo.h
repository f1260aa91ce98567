#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"

namespace ostrel::callbreak {

struct TKO_Features {
    int playAgainTimer = 0; ///< Seconds; 0 or less offers no countdown.

    void Fields(JsonFields& f) { f("playAgainTimer", playAgainTimer); }
};

/// One kind of table: its fee, prize and rounds. It travels in the table record too.
struct TKO_TableTypeVo {
    QString tableTypeId;
    QString amount;
    QString winnings;
    int totalRounds = 0;
    QString userCount = "0";

    /// Only the text "0" is free: "0.00" is a paid table of no fee.
    bool IsFreeTable() const { return amount == u"0"; }
    /// Markup: `winnings` with the currency symbol.
    QString GetWinAmount() const;
    void Fields(JsonFields& f);
};

/// Callbreak's own configuration document.
struct TKO_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QStringList messages; ///< The quick chat.
    QList<MVK_Learning> learnings;
    QList<TKO_TableTypeVo> tables;
    TKO_Features features;
    MVK_Assets assets;

    /// Prepares a document that has been read.
    void Initialize() { onlineUsersCount.Initialize(); }
    /// The learnings with all of `tags` that are meant for this edition.
    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

/// The tables that the lobby lists; also the payload of "allUserCount".
struct TKO_TablesResponseVo : MVK_BackendResponseVo {
    QList<TKO_TableTypeVo> tables;
    bool isLoaded = false;

    void AddData(const QList<TKO_TableTypeVo>& shown);
    /// The sum of the counts that read as whole numbers.
    int GetUsersCount() const;
    void Fields(JsonFields& f) override { f("tables", tables); }
};

} // namespace ostrel::callbreak

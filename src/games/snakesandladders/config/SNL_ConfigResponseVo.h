#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"

namespace ostrel::snakesandladders {

/// One kind of table: a fee and the most players. Also what the lobby's counts carry.
struct SNL_TableTypeVo {
    QString tableTypeId;
    QString amount; ///< The fee; "0" at a free table.
    int maxPlayer = 0;
    QStringList winnings; ///< Entry k is the prize when k + 2 players sit; a free table has only entry 0.
    int userCount = 0;

    bool IsFreeTable() const;
    /// The prize at a table of `maxPlayers`, with its currency; empty when the configuration lacks it.
    QString GetWinAmount(int maxPlayers) const;
    QString GetJoinAmount() const;
    /// The prize for two, and for a full table after it when it can differ.
    QString GetTotalWinAmount() const;
    /// Whether a table cell shows the full table's prize beside the two players'.
    bool HasPrizeRange() const;
    /// "2", or "2 - 4" for a table of up to four.
    QString NumberOfPlayersText() const;
    void Fields(JsonFields& f);
};

/// Pairs of tiles: a snake's head and tail, a ladder's foot and top.
struct SNL_BoardVo {
    QList<QList<int>> snakes;
    QList<QList<int>> ladders;

    void Fields(JsonFields& f) { f("snakes", snakes)("ladders", ladders); }
};

struct SNL_Features {
    int playAgainTimer = 0; ///< Seconds; 0 or less offers no play again.

    void Fields(JsonFields& f) { f("playAgainTimer", playAgainTimer); }
};

/// The game's own configuration document.
struct SNL_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QStringList messages; ///< The quick chat; a message travels as its index.
    QList<MVK_Learning> learnings;
    QList<SNL_TableTypeVo> tables;
    SNL_BoardVo board;
    SNL_Features features;
    MVK_Assets assets;

    void Initialize() { onlineUsersCount.Initialize(); }
    /// The learnings with all of `tags` that are meant for this edition.
    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

/// The lobby's list, and the payload of "allUserCount".
struct SNL_TablesResponseVo {
    QList<SNL_TableTypeVo> tableTypes;
    bool isLoaded = false;

    void AddData(const QList<SNL_TableTypeVo>& list);
    void Fields(JsonFields& f) { f("tableTypes", tableTypes); }
};

} // namespace ostrel::snakesandladders

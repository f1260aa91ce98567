#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/backend/MVK_MetaVo.h"
#include "core/config/MVK_Assets.h"
#include "core/config/MVK_OnlineUsersCount.h"
#include "games/common/tournament/WinningPrize.h"

#include <QDateTime>

// What the REST backend says about mega tournaments. Amounts are decimal texts, times ISO 8601.

namespace ostrel::megatournament {

using games::WinningPrize;

/// One tournament.
struct MT_TournamentItem {
    QString id;
    QString name;
    QString alias;
    QString joinFee;
    QString status; ///< "live" while it runs.
    QString createdAt;
    QString endAt;
    QList<WinningPrize> winningPrizes;
    int maxTotalEntries = 0;
    int maxEntriesPerUser = 0;
    int enteredUserCount = 0;
    QString totalPrizePool;
    int totalWinners = 0;
    int myEntryCount = 0;
    double myHighestScore = 0;
    double highestScore = 0; ///< The best of the whole tournament.
    QString deepLink;

    bool isTournamentActive() const { return status == "live"; }
    /// Not clamped: more bought than allowed gives a negative count.
    int EntriesLeft() const { return maxEntriesPerUser - myEntryCount; }
    /// None, after an error in the log, when `endAt` cannot be read.
    std::optional<QDateTime> EndTime() const;
    /// By the device's clock. A tournament whose end cannot be read has ended.
    bool HasEnded() const;
    /// 0, after an error in the log, for a text that is no number.
    double JoinFee() const;
    double PrizePool() const;
    void Fields(JsonFields& f);
};

/// The `meta` of a page of tournaments.
using TournamentMeta = MVK_MetaVo;

/// A page of tournaments, in the server's order.
struct MT_TournamentLobbyResponseVo {
    QList<MT_TournamentItem> items;
    TournamentMeta meta{0};

    void Fields(JsonFields& f) { f("items", items)("meta", meta); }
};

/// The `meta` of a page of a leaderboard.
struct MT_PaginationMetaData {
    int totalCount = 0;
    int skip = 0;
    int count = 0;

    void Fields(JsonFields& f) { f("totalCount", totalCount)("skip", skip)("count", count); }
};

/// What a card would take over from a change of a tournament's entries.
struct MT_TournamentDetailUpdatedVo {
    QString tournamentId;
    int joinedPlayer = 0;
    QString winningAmount;
    int totalRounds = 0;

    void Fields(JsonFields& f);
};

/// The mega tournament's own configuration document.
struct MT_ConfigResponseVo : MVK_BackendResponseVo {
    bool underMaintenance = false;
    MVK_OnlineUsersCount onlineUsersCount;
    QList<MVK_Learning> learnings;
    MVK_Assets assets;
    QString shareOneLink; ///< The link that an invitation carries.

    void Initialize() { onlineUsersCount.Initialize(); }
    /// The learnings with all of `tags` that are meant for this edition.
    QList<MVK_Learning> GetLearningByTags(const QStringList& tags = {}) const;
    void Fields(JsonFields& f) override;
};

} // namespace ostrel::megatournament

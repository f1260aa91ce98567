#pragma once

#include "core/backend/MVK_MetaVo.h"
#include "games/ludo/match/protocol/KDO_TournamentEventRecords.h"

// What the REST backend says about tournaments. Amounts are decimal texts, times ISO 8601.

namespace ostrel::ludo {

/// "tournamentChanged".
struct KDO_TournamentDetailUpdatedVo {
    QString tournamentId;
    int joinedPlayer = 0;
    QString winningAmount;
    int totalRounds = 0;

    void Fields(JsonFields& f);
};

struct TournamentItem {
    QString name;
    QString alias;
    int noPlayersPerGame = 0;
    QString joinFee;
    QString status;
    QString startAt;
    QString createdAt;
    QString endAt;
    QString registerTill;
    int maxNoPlayers = 0;
    int minNoPlayers = 0;
    int noJoinedPlayers = 0;
    bool isRepeatable = false;
    QList<WinningPrize> winningPrizes;
    bool isActive = false;
    bool isDeleted = false;
    int currentRoundNo = 0;
    int totalRounds = 0;
    int winnerCount = 0;
    QString totalAmount; ///< The prize pool.
    QString id;
    QString dynamicLink;
    QString shareLink;
    int remainingUsers = 0;

    /// By the device's clock. A tournament whose end cannot be read has not ended.
    bool HasEnded() const;
    /// Takes over what "tournamentChanged" says, if it is about this tournament.
    bool Apply(const KDO_TournamentDetailUpdatedVo& change);
    void Fields(JsonFields& f);
};

using TournamentMeta = MVK_MetaVo;

struct KDO_TournamentLobbyResponseVo {
    QList<TournamentItem> items;
    /// Zero while none has come.
    TournamentMeta meta{0};

    void Fields(JsonFields& f) { f("items", items)("meta", meta); }
};

struct KDO_UserRegistrationStatusVo {
    bool canPlay = false;
    bool isRegistered = false;

    void Fields(JsonFields& f) { f("canPlay", canPlay)("isRegistered", isRegistered); }
};

struct KDO_TournamentLeaderboardVo {
    QString userId;
    QString userName;
    int score = 0;
    int rank = 0; ///< 0 while not ranked.
    QString winAmount;

    /// Plain text: escape it before it goes into markup.
    QString GetName() const;
    void Fields(JsonFields& f);
};

/// Its page size comes as "count", not as the "limit" of MVK_MetaVo.
struct KDO_PaginationMetaData {
    int totalCount = 0;
    int skip = 0;
    int count = 0;

    void Fields(JsonFields& f) { f("totalCount", totalCount)("skip", skip)("count", count); }
};

struct KDO_TournamentLeaderboardResponseVo {
    QList<KDO_TournamentLeaderboardVo> items;
    KDO_PaginationMetaData meta;
    std::optional<KDO_TournamentLeaderboardVo> myPlayer;

    void Fields(JsonFields& f) { f("items", items)("meta", meta)("myPlayer", myPlayer); }
};

struct KDO_TournamentMyRankVo {
    int rank = 0;
    QString winAmount;

    void Fields(JsonFields& f) { f("rank", rank)("winAmount", winAmount); }
};

/// A round that the player has finished.
struct Round {
    int roundNo = 0;
    int score = 0;
    QString roomCode;

    void Fields(JsonFields& f) { f("roundNo", roundNo)("score", score)("roomCode", roomCode); }
};

struct KDO_TournamentResultResponseVo {
    QString winAmount;
    int rank = 0;
    QList<Round> rounds;

    void Fields(JsonFields& f) { f("winAmount", winAmount)("rank", rank)("rounds", rounds); }
};

} // namespace ostrel::ludo

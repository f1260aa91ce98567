#pragma once

#include "games/megatournament/tournament/MT_TournamentRecords.h"

#include <QUrl>

namespace ostrel::megatournament {

/// One finished entry on a leaderboard.
struct MT_TournamentLeaderboardVo {
    QString username;
    double score = 0;
    int rank = 0; ///< 0 while not ranked.
    int avatar = 0;
    int entryNo = 0;
    QString winAmount;
    int totalPlayed = 0;
    QString state;

    /// Plain text: escape it before it goes into markup.
    QString GetName() const;
    QUrl GetAvatarSprite() const;
    void Fields(JsonFields& f);
};

/// A page of a leaderboard, with the player's own rows.
struct MT_TournamentLeaderboardResponseVo {
    QList<MT_TournamentLeaderboardVo> items;
    /// A page without it is not taken.
    std::optional<MT_PaginationMetaData> meta;
    QList<MT_TournamentLeaderboardVo> myPlayer;
    QString status;
    QString totalWinnings;

    void Fields(JsonFields& f);
};

} // namespace ostrel::megatournament

/*
 * Holds the request for a leaderboard page and the answer to it. The response doubles as the
 * gathered board: further pages are merged into it with `AddData`, while `Fields` ties the members
 * to their JSON keys.
 */
#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_MetaVo.h"
#include "core/profile/Avatars.h"
#include "core/profile/DisplayName.h"

namespace ostrel {

// The values index the list of names in `WireName`, so the order of both must stay the same.
enum class MVK_LeaderboardType { Daily, Weekly, Monthly };

/// The period in a query: "day", "week" or "month".
QString WireName(MVK_LeaderboardType type);

struct MVK_LeaderboardRequestVo : MVK_BackendRequestVo {
    MVK_LeaderboardType leaderboardType = MVK_LeaderboardType::Daily;
    MVK_MetaVo metaVo;
};

struct MVK_LeaderboardCellVo {
    // Optional, so that a missing avatar can be told from avatar 0.
    std::optional<int> avatar;
    int rank = 0;
    int playedGames = 0;
    QString username;
    QString winAmount;
    QString dialingCode;

    QString GetName() const { return DisplayName(username); }
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }

    void Fields(JsonFields& f);
};

struct MVK_LeaderboardResponseVo : PagedResponse {
    // Empty when the answer has no row for the player.
    std::optional<MVK_LeaderboardCellVo> myPlayer;
    QList<MVK_LeaderboardCellVo> history;

    void AddData(const MVK_LeaderboardResponseVo& page);

    void Fields(JsonFields& f) override;
};

} // namespace ostrel

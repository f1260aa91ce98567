/*
 * Holds the requests and answers for two lists: the referrals a player made and the ranking of
 * players by referrals. The history uses the common page type as it is. The leaderboard has its
 * own response, because it carries the player's own row beside the list and must treat the two
 * differently when a page is added.
 */
#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_MetaVo.h"
#include "core/profile/Avatars.h"
#include "core/profile/DisplayName.h"

namespace ostrel {

struct MVK_ReferralHistoryRequestVo : MVK_BackendRequestVo {
    MVK_MetaVo metaVo;
};

struct MVK_ReferralHistoryCellVo {
    QString userName = "";
    QString referralType;
    QString os;
    QString amount;
    QString dialingCode;
    bool isSuspiciousUser = false;
    QDateTime createdAt;

    void Fields(JsonFields& f);
};

struct MVK_ReferralHistoryResponseVo : HistoryPage<MVK_ReferralHistoryCellVo> { };

// Converted by number to `MVK_LeaderboardType` for its name, so a value added or moved here needs
// the same change there.
enum class MVK_ReferralLeaderboardType { Daily, Weekly, Monthly };

/// The period in a query: "day", "week" or "month".
QString WireName(MVK_ReferralLeaderboardType type);

struct MVK_ReferralLeaderboardRequestVo : MVK_BackendRequestVo {
    MVK_ReferralLeaderboardType leaderboardType = MVK_ReferralLeaderboardType::Daily;
    MVK_MetaVo metaVo;
};

struct MVK_ReferralLeaderboardCellVo {
    // No value means the row came without an avatar, which differs from avatar 0.
    std::optional<int> avatar;
    int rank = 0;
    int totalReferrals = 0;
    QString userName;
    QString referralEarnings;
    QString dialingCode;

    QString GetName() const { return DisplayName(userName); }
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }

    void Fields(JsonFields& f);
};

struct MVK_ReferralLeaderboardResponseVo : PagedResponse {
    // Replaced with each added page, so it can also become empty again.
    std::optional<MVK_ReferralLeaderboardCellVo> myPlayerReferral;
    QList<MVK_ReferralLeaderboardCellVo> referralHistory;

    void AddData(const MVK_ReferralLeaderboardResponseVo& page);

    void Fields(JsonFields& f) override;
};

} // namespace ostrel

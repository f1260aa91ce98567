/*
 * Maps the referral history and the referral leaderboard to JSON, and joins leaderboard pages.
 * Period names are borrowed from the general leaderboard.
 */
#include "core/history/ReferralRecords.h"

#include "core/history/LeaderboardRecords.h"

namespace ostrel {

void MVK_ReferralHistoryCellVo::Fields(JsonFields& f)
{
    // The key is "userName" here, whereas the general leaderboard's rows use "username".
    f("userName", userName)("referralType", referralType)("os", os)("amount", amount)("dialingCode", dialingCode);
    f("isSuspiciousUser", isSuspiciousUser)("createdAt", createdAt);
}

QString WireName(MVK_ReferralLeaderboardType type)
{
    // The cast goes by number, so both enums must list their periods in the same order: Weekly is
    // 1 in each and gives "week".
    return WireName(static_cast<MVK_LeaderboardType>(type));
}

void MVK_ReferralLeaderboardCellVo::Fields(JsonFields& f)
{
    f("avatar", avatar)("rank", rank)("totalReferrals", totalReferrals)("userName", userName);
    f("referralEarnings", referralEarnings)("dialingCode", dialingCode);
}

void MVK_ReferralLeaderboardResponseVo::AddData(const MVK_ReferralLeaderboardResponseVo& page)
{
    AddPage(referralHistory, page.referralHistory, page.meta);
    // The newest page's own row wins, while the other rows are appended.
    myPlayerReferral = page.myPlayerReferral;
}

void MVK_ReferralLeaderboardResponseVo::Fields(JsonFields& f)
{
    f("myPlayerReferral", myPlayerReferral)("referralHistory", referralHistory)("meta", meta);
}

} // namespace ostrel

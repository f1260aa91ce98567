/*
 * Connects two paged leaderboards to their own request and answer signals, while the base class
 * handles the paging.
 */
#include "account/leaderboard/LeaderboardMediators.h"

#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_LeaderboardPopupMediator::OnRegister()
{
    // Connected before the base registers, so that an answer to any request made there finds its
    // listener.
    Listen(appSignals->SetLeaderboardData, &OSG_LeaderboardPopupMediator::SetData);
    MVK_PagedListMediator::OnRegister();
}

void OSG_LeaderboardPopupMediator::RequestPage(int list, const MVK_MetaVo& meta)
{
    MVK_LeaderboardRequestVo request;
    // The number of the list is cast to the type, so the lists must be in the order of the enum's
    // values.
    request.leaderboardType = MVK_LeaderboardType(list);
    request.metaVo = meta;
    appSignals->GetLeaderboardData.Dispatch(request);
}

void OSG_ReferralLeaderboardPopupMediator::OnRegister()
{
    Listen(appSignals->SetReferralLeaderboardData, &OSG_ReferralLeaderboardPopupMediator::SetData);
    MVK_PagedListMediator::OnRegister();
}

void OSG_ReferralLeaderboardPopupMediator::RequestPage(int list, const MVK_MetaVo& meta)
{
    MVK_ReferralLeaderboardRequestVo request;
    request.leaderboardType = MVK_ReferralLeaderboardType(list);
    request.metaVo = meta;
    appSignals->GetReferralLeaderboardData.Dispatch(request);
}

} // namespace ostrel::account

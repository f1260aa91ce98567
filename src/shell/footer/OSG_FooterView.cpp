/*
 * Turns the clicks of two footers into signals without arguments, leaving the response to whoever
 * listens. The views themselves open nothing.
 */
#include "shell/footer/OSG_FooterView.h"

#include "core/build/MVK_Constants.h"

namespace ostrel::shell {

void OSG_FooterView::OnStart()
{
    // Set once at the start; the mediator makes the same check for links.
    leaderboardButton->setVisible(MVK_Constants::IS_PRO_VERSION);
    ListenToClick(homeButton->Clicked, HomeClickEvent);
    ListenToClick(profileButton->Clicked, ProfileClickEvent);
    ListenToClick(leaderboardButton->Clicked, LeaderboardClickEvent);
    ListenToClick(referAndEarnButton->Clicked, ReferAndEarnClickEvent);
}

void OSG_SafeAndSecureFooterView::OnCreate()
{
    ListenToClick(rngButton->Clicked, RngClickEvent);
    ListenToClick(isoButton->Clicked, IsoClickEvent);
    ListenToClick(instantWithdrawalButton->Clicked, InstantWithdrawalClickEvent);
    ListenToClick(aigfButton->Clicked, AigfClickEvent);
}

} // namespace ostrel::shell

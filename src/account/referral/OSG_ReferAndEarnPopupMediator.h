/*
 * Declares the mediator of the referral popup; its handlers are private and reached through the
 * listeners set in OnRegister, and the two that just open a popup are written inline.
 */
#pragma once

#include "account/referral/OSG_ReferAndEarnPopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_ReferAndEarnPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_ReferAndEarnPopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    void OnReferralCodeButtonClick();
    void OnInviteButtonClick();
    void OnReferralHistoryButtonClick() { OpenPopup(MVK_PopupNames::REFERRAL_HISTORY_POPUP); }
    void OnLeaderboardButtonClick() { OpenPopup(MVK_PopupNames::REFERRAL_LEADERBOARD_POPUP); }
    void OnDeeplinking(const QString& segment);
};

} // namespace ostrel::account

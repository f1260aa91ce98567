/*
 * Declares the scene items and click signals of the referral popup, with one method for the full
 * drawing and another for the texts alone.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::account {

class OSG_ReferAndEarnPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, referralCodeButton)
    SCENE_REF(Button, inviteButton)
    SCENE_REF(Button, referralHistoryButton)
    SCENE_REF(Button, leaderboardButton)
    SCENE_REF(Label, referralCodeText)
    SCENE_REF(Label, referralBonusText)
    SCENE_REF(Label, referralCommissionText)
    SCENE_REF(QQuickItem, referralBonusObject)
    SCENE_REF(QQuickItem, referralCommissionObject)
    /// Stands in for the offers when there is none.
    SCENE_REF(QQuickItem, graphicObject)

public:
    Signal<> ReferralCodeClickAction;
    Signal<> InviteClickAction;
    Signal<> ReferralHistoryClickAction;
    Signal<> LeaderboardClickAction;

    // The only method that shows or hides the offers. After a change of configuration this one has
    // to be called, since LocalizeTexts leaves visibility untouched.
    void SetReferralBonusAndCommission();
    void LocalizeTexts();

protected:
    void OnCreate() override;
};

} // namespace ostrel::account

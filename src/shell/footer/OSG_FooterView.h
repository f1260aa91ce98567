#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// The tab bar of the home screen and of the popups that its tabs open.
class OSG_FooterView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, homeButton)
    SCENE_REF(Button, profileButton)
    SCENE_REF(Button, leaderboardButton)
    SCENE_REF(Button, referAndEarnButton)
    /// The popup that holds this footer; none on a screen.
    SCENE_OPTIONAL(MVK_PanelView, panelView)

public:
    Signal<> HomeClickEvent;
    Signal<> ProfileClickEvent;
    Signal<> LeaderboardClickEvent;
    Signal<> ReferAndEarnClickEvent;

    MVK_PanelView* PanelView() const { return panelView; }

protected:
    void OnStart() override;
};

/// The strip of trust badges. Nothing answers its events.
class OSG_SafeAndSecureFooterView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, rngButton)
    SCENE_REF(Button, isoButton)
    SCENE_REF(Button, instantWithdrawalButton)
    SCENE_REF(Button, aigfButton)

public:
    Signal<> RngClickEvent;
    Signal<> IsoClickEvent;
    Signal<> InstantWithdrawalClickEvent;
    Signal<> AigfClickEvent;

protected:
    void OnCreate() override;
};

} // namespace ostrel::shell

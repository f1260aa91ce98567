/*
 * Connects one footer view to the popups its tabs open; it keeps no state of its own, so every
 * handler works from the view alone.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/footer/OSG_FooterView.h"

namespace ostrel::shell {

class OSG_FooterMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_FooterView> view{this};

protected:
    void OnRegister() override;

private:
    void OnHomeClicked();
    void OnProfileClicked();
    void OnLeaderboardClicked();
    void OnReferAndEarnClicked();
    void OnDeeplinking(const QString& location);
    void ClosePopup();
};

} // namespace ostrel::shell

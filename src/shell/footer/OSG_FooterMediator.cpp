/*
 * Routes the footer's tabs. OnRegister ties each click of the view to a handler, and OnDeeplinking
 * leads into the same handlers, so a link and a tap behave alike. The popup tabs first close the
 * popup that holds this footer, if there is one, and then open their own.
 */
#include "shell/footer/OSG_FooterMediator.h"

#include "core/build/MVK_Constants.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::shell {

void OSG_FooterMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->HomeClickEvent, &OSG_FooterMediator::OnHomeClicked);
    Listen(view->ProfileClickEvent, &OSG_FooterMediator::OnProfileClicked);
    Listen(view->LeaderboardClickEvent, &OSG_FooterMediator::OnLeaderboardClicked);
    Listen(view->ReferAndEarnClickEvent, &OSG_FooterMediator::OnReferAndEarnClicked);
    Listen(appSignals->GetDeeplinking, &OSG_FooterMediator::OnDeeplinking);
}

void OSG_FooterMediator::OnHomeClicked()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
}

void OSG_FooterMediator::OnProfileClicked()
{
    ClosePopup();
    OpenPopup(MVK_PopupNames::PROFILE_POPUP);
}

void OSG_FooterMediator::OnLeaderboardClicked()
{
    // The view hides this button outside the pro version, but a deep link arrives here without any
    // button.
    if (!MVK_Constants::IS_PRO_VERSION)
        return;
    ClosePopup();
    OpenPopup(MVK_PopupNames::LEADERBOARD_POPUP);
}

void OSG_FooterMediator::OnReferAndEarnClicked()
{
    ClosePopup();
    OpenPopup(MVK_PopupNames::REFER_AND_EARN_POPUP);
}

void OSG_FooterMediator::OnDeeplinking(const QString& location)
{
    // The whole text must match, in either case: "account" opens the profile, while "Account/1"
    // does nothing.
    const auto is = [&](const char* word) { return location.compare(word, Qt::CaseInsensitive) == 0; };
    if (is("Leaderboard"))
        OnLeaderboardClicked();
    else if (is("ReferAndEarn"))
        OnReferAndEarnClicked();
    else if (is("Account"))
        OnProfileClicked();
}

void OSG_FooterMediator::ClosePopup()
{
    // A footer on a screen has no panel to close.
    if (view->PanelView())
        panelSignals->ClosePanel.Dispatch(view->PanelView());
}

} // namespace ostrel::shell

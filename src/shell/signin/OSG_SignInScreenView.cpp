/*
 * Passes the clicks on the two links on as signals, and presses buttons through their own Clicked
 * signal, so that submitting a field runs the same handlers as a tap.
 */
#include "shell/signin/OSG_SignInScreenView.h"

namespace ostrel::shell {

void OSG_SignInScreenView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(termsAndConditionsButton->Clicked, OnTermsAndConditionsButtonClicked);
    ListenToClick(privacyPolicyButton->Clicked, OnPrivacyPolicyButtonClicked);
}

void OSG_SignInScreenView::PressIfReady(Button* button)
{
    if (button->TakesInput())
        button->Clicked.Dispatch();
}

} // namespace ostrel::shell

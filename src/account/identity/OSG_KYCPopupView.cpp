/*
 * Passes each button's click on as a signal of the view, so that the mediator decides what opens
 * and the view holds no logic.
 */
#include "account/identity/OSG_KYCPopupView.h"

namespace ostrel::account {

void OSG_KYCPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseButtonClicked);
    ListenToClick(panCardButton->Clicked, OnPanCardButtonClicked);
    ListenToClick(aadhaarCardButton->Clicked, OnAadhaarCardButtonClicked);
    ListenToClick(voterIdButton->Clicked, OnVoterIdButtonClicked);
    ListenToClick(drivingLicenceButton->Clicked, OnDrivingLicenceButtonClicked);
}

} // namespace ostrel::account

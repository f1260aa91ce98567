#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::account {

/// The choice of the document with which to prove one's identity.
class OSG_KYCPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, panCardButton)
    SCENE_REF(Button, aadhaarCardButton)
    SCENE_REF(Button, voterIdButton)
    SCENE_REF(Button, drivingLicenceButton)

public:
    Signal<> OnCloseButtonClicked;
    Signal<> OnPanCardButtonClicked;
    Signal<> OnAadhaarCardButtonClicked;
    Signal<> OnVoterIdButtonClicked;
    Signal<> OnDrivingLicenceButtonClicked;

protected:
    void OnCreate() override;
};

} // namespace ostrel::account

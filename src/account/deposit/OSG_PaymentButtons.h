#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"

namespace ostrel::account {

/// The ways to pay that are open to this player. Its template is `PaymentButtons`.
class OSG_PaymentButtons : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, upiButton)
    SCENE_REF(Button, netBankingButton)

public:
    /// Whether it was the UPI button.
    Signal<bool> OnPaymentButtonClicked;

    void SetInteractable(bool isInteractable);

protected:
    void OnCreate() override;
};

} // namespace ostrel::account

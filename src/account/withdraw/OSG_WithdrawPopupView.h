/*
 * Declares the popup where the player picks a payout method. It decides nothing itself: its
 * buttons dispatch the public signals, and OSG_WithdrawPopupMediator listens to them, checks the
 * winnings and opens the next popup.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// The choice between a bank transfer and UPI, with the limits of each.
class OSG_WithdrawPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, bankTransferButton)
    SCENE_REF(Button, upiButton)
    SCENE_REF(Button, tdsKnowMoreButton)
    SCENE_REF(Label, bankTransferText)
    SCENE_REF(Label, upiText)
    SCENE_REF(Label, autoTransferLimitText)
    SCENE_REF(Label, maxWithdrawalsPerDayLimitText)

public:
    Signal<> OnCloseButtonClicked;
    Signal<> OnBankTransferButtonClicked;
    Signal<> OnUPIButtonClicked;
    Signal<> OnKnowMoreButtonClicked;

protected:
    void OnCreate() override;

private:
    // Needs the injected model, so it runs from OnCreate.
    void SetLimits();
};

} // namespace ostrel::account

/*
 * Declares the link between the withdraw popup's signals and the payout forms; deep links share
 * the button handlers, so both pass the same check of the winnings.
 */
#pragma once

#include "account/withdraw/OSG_WithdrawPopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_WithdrawPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_WithdrawPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnBankTransferButtonClicked();
    void OnUPIButtonClicked();
    void OnDeeplinking(const QString& segment);
    void OpenPayout(const QString& popupName, const QString& minimum, const QString& methodKey);
};

} // namespace ostrel::account

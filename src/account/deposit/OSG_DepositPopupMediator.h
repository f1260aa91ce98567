/*
 * Declares the cash popup's mediator.
 */
#pragma once

#include "account/deposit/OSG_DepositFormMediator.h"
#include "account/deposit/OSG_DepositPopupView.h"

namespace ostrel::account {

class OSG_DepositPopupMediator : public OSG_DepositFormMediator {
public:
    // Reaches the bundle buttons, which the base's OSG_DepositFormView does not have.
    ViewOf<OSG_DepositPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnDeeplinking(const QString& segment);
};

} // namespace ostrel::account

/*
 * Extends the shared status popup with a button and a countdown, and takes the status, order id
 * and amount of a deposit together in one public call.
 */
#pragma once

#include "account/orders/OSG_StatusPopupView.h"
#include "core/widgets/MVK_Countdown.h"

namespace ostrel::account {

class OSG_DepositStatusPopupView : public OSG_StatusPopupView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, checkStatusButton)
    SCENE_REF(MVK_Countdown, statusTimeout)

public:
    void ShowStatus(const QString& status, const QString& orderId, const QString& amount);

protected:
    void OnCreate() override;

private:
    void CheckStatus();
    void HoldNextCheck();
    void ShowSettled(Outcome outcome, const QString& statusKey);
};

} // namespace ostrel::account

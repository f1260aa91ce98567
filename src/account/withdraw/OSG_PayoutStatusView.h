#pragma once

#include "account/orders/OSG_StatusPopupView.h"
#include "core/payments/PayoutRecords.h"

namespace ostrel::account {

/// The outcome of an order that is paid from the winnings.
class OSG_PayoutStatusView : public OSG_StatusPopupView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Button, rateUsButton)

public:
    Signal<> OnRateUsClickAction;

    void SetStatus(const PayoutOutcome& answer);

protected:
    struct Look {
        Outcome outcome;
        QString key;
    };

    void OnCreate() override;

    /// By the backend's status word.
    virtual QHash<QString, Look> Looks() const = 0;
    /// The word for the details.
    virtual QString Wording(const QString& status) const { return status; }
};

class OSG_WithdrawStatusPopupView : public OSG_PayoutStatusView {
    Q_OBJECT
    QML_ELEMENT

protected:
    QHash<QString, Look> Looks() const override;
};

class OSG_ConvertToMainStatusPopupView : public OSG_PayoutStatusView {
    Q_OBJECT
    QML_ELEMENT

protected:
    QHash<QString, Look> Looks() const override;
    QString Wording(const QString& status) const override;
};

} // namespace ostrel::account

#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"

namespace ostrel {

struct MVK_DepositOrderRequestVo : MVK_BackendRequestVo {
    QString amount;
    QString promoCode;
    bool isPayingViaUPI = false; ///< Not sent.

    MVK_DepositOrderRequestVo() = default;
    MVK_DepositOrderRequestVo(const QString& amount, const QString& promoCode, bool isPayingViaUPI);

    void Fields(JsonFields& f) override { f("amount", amount)("promoCode", promoCode); }
};

struct MVK_DepositOrderResponseVo : MVK_BackendResponseVo {
    QString paymentLink; ///< For UPI.
    QString orderId;
    QString gateway;
    QString cashfreeSessionData;
    Json juspaySessionData;

    /// What the payment module is to be handed; empty for an unknown gateway.
    QString GetSessionData(bool isPayingViaUPI) const;

    void Fields(JsonFields& f) override;
};

struct MVK_DepositStatusResponseVo : MVK_BackendResponseVo {
    QString status; ///< "pending", "success" or "failed". `GetStatus()` is the HTTP status.
    QString amount;
    QString promoCode;
    bool isFirstDeposit = false;

    void Fields(JsonFields& f) override;
};

/// The price of coins, in global mode.
struct MVK_ConversionRateResponseVo {
    QString currencyCode;
    QString currencySymbol;
    float conversionRate = 0; ///< Money for one coin.

    /// The price of `value` coins: bare ("1.2"), as the order carries it, and with its currency as every amount is
    /// shown
    /// ("USD 1.20").
    QString GetConvertedValue(const QString& value) const;
    QString GetConvertedCurrency(const QString& value) const;

    void Fields(JsonFields& f);
};

} // namespace ostrel

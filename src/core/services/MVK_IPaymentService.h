#pragma once

#include <QString>

namespace ostrel {

/// Hands a deposit order to the module that takes the payment. Whatever the module reports, the order's status is then
/// asked of the backend (`GetDepositStatus`), and only that answer counts.
class MVK_IPaymentService {
public:
    virtual ~MVK_IPaymentService() = default;

    virtual void Initialize() = 0;
    virtual void Pay(const QString& gateway, bool isPayingViaUPI, const QString& orderID,
                     const QString& sessionData) = 0;
    virtual void OnPayment(bool isSuccess, const QString& orderID, const QString& paymentResponse) = 0;
};

} // namespace ostrel

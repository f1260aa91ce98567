#pragma once

#include "core/services/MVK_IPaymentService.h"
#include "services/native/DeviceService.h"

namespace ostrel {
class MVK_AppSignals;
} // namespace ostrel

namespace ostrel::services {

namespace MVK_PaymentConstants {
/// The schemes of the UPI applications that a phone's package must declare that it queries.
inline const QString QUERIED_URL_SCHEMES =
    "amazonpay,axismobile,bhim,cred,freecharge,goibibo,gpay,indusmobile,jupiter,kiwi,mmt,mobikwik,myairtel,myjio,navi,"
    "paytm,payzapp,phonepe,pockets,slice-upi,whatsapp";
} // namespace MVK_PaymentConstants

class MVK_PaymentService : public MVK_IPaymentService, public DeviceService {
public:
    void Initialize() override;
    void Pay(const QString& gateway, bool isPayingViaUPI, const QString& orderID, const QString& sessionData) override;
    void OnPayment(bool isSuccess, const QString& orderID, const QString& paymentResponse) override;

private:
    void OnApplicationFocus(bool hasFocus);

    Inject<MVK_AppSignals> appSignals{this};
    NativeRef upi;
    NativeRef juspay;
    NativeRef cashfree;
    /// The order being paid.
    std::optional<QString> orderID;
};

/// Takes a gateway's report, on the gateway's thread, to the service on the frame thread.
class MVK_PaymentListener : public NativeObject {
public:
    MVK_PaymentListener(const QString& interfaceName, Weak<MVK_PaymentService> service, const QString& orderID);
};

} // namespace ostrel::services

/*
 * Hands an order to one of three native payment modules and turns the end of the payment into a
 * GetDepositStatus signal. The reported success is only logged; the signal asks for the order's
 * status either way. Pay stores the order, and OnPayment accepts a report only for that order and
 * then clears it, so repeated and outdated reports have no effect.
 */
#include "services/payments/MVK_PaymentService.h"

#include "core/logging/MVK_Debug.h"
#include "core/scheduling/MVK_MainThreadDispatcher.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "services/native/NativeModules.h"

namespace ostrel::services {

void MVK_PaymentService::Initialize()
{
    // Each lookup has an Attempt of its own, so that one absent module does not keep the others
    // from being found.
    Attempt("Initialize", [&] { upi = ModuleInstance(NativeModules::Upi); });
    Attempt("Initialize", [&] { juspay = ModuleInstance(NativeModules::Juspay, "getPaymentInstance"); });
    Attempt("Initialize", [&] { cashfree = ModuleInstance(NativeModules::Cashfree); });
}

void MVK_PaymentService::Pay(const QString& gateway, bool isPayingViaUPI, const QString& order,
                             const QString& sessionData)
{
    orderID = order;
    const auto listener = [&](const QString& interfaceName) -> NativeRef {
        // The listener keeps its own copy of the order, so a late report still names the order it
        // was made for.
        return std::make_shared<MVK_PaymentListener>(interfaceName, this, order);
    };
    Attempt("Pay", [&] {
        // The UPI flag outranks the gateway's name. Names match by part and in any case, so
        // "JUSPAY v2" goes to Juspay; a name that matches neither calls nothing.
        if (isPayingViaUPI) {
            // A UPI application reports nothing: the payment is over when the player comes back.
            Listen(appSignals->OnApplicationFocus, &MVK_PaymentService::OnApplicationFocus);
            Present(upi).Call("initUpiPayment", {Activity(), sessionData, order});
        } else if (gateway.contains("Juspay", Qt::CaseInsensitive)) {
            Present(juspay).Call("initJusPayPayment",
                                 {Activity(), listener(NativeModules::JuspayListener), sessionData});
        } else if (gateway.contains("Cashfree", Qt::CaseInsensitive)) {
            Present(cashfree).Call(
                "initCashFreePayment",
                {Activity(), listener(NativeModules::CashfreeListener), sessionData, order, true, false});
        }
    });
}

void MVK_PaymentService::OnPayment(bool isSuccess, const QString& reported, const QString& paymentResponse)
{
    MVK_Debug::Log(Format("<MVK_PaymentService/OnPayment> IsSuccess: {0}, OrderID: {1}, Response: {2}", isSuccess,
                          reported, paymentResponse));
    // An optional without a value differs from every string, so a second report of a finished
    // order ends here too.
    if (orderID != reported) {
        MVK_Debug::LogError(Format("<MVK_PaymentService/OnPayment> Ignoring this as 'orderID's are not matching. "
                                   "RequestOrderID: {0}, ResponseOrderID: {1}",
                                   orderID.value_or(QString()), reported));
        return;
    }
    // Cleared before the signal goes out, so that a handler which starts another payment does not
    // lose its new order.
    orderID.reset();
    // Otherwise each later return to the application would be taken for the end of a payment.
    StopListening(appSignals->OnApplicationFocus);
    appSignals->GetDepositStatus.Dispatch(reported, false);
}

void MVK_PaymentService::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        OnPayment(true, orderID.value_or(QString()), {});
}

MVK_PaymentListener::MVK_PaymentListener(const QString& interfaceName, Weak<MVK_PaymentService> service,
                                         const QString& orderID)
    : NativeObject(interfaceName)
{
    const auto report = [=](bool isSuccess, const QString& response) {
        // The call runs later, when the service may be gone, so it carries copies and tests the
        // weak reference.
        MVK_MainThreadDispatcher::Instance().Enqueue([=] {
            if (service)
                service->OnPayment(isSuccess, orderID, response);
        });
    };
    Define("onPaymentSuccess", [=](const NativeArguments& arguments) { report(true, arguments.value(0).Text()); });
    Define("onPaymentFailure", [=](const NativeArguments& arguments) { report(false, arguments.value(2).Text()); });
}

} // namespace ostrel::services

#pragma once

#include <QString>

namespace ostrel::services {

/// The class names under which the native modules are reached.
namespace NativeModules {
inline const QString Upi = "com.upi.payment.NativeUpiUtility";
inline const QString Juspay = "in.juspay.devtools.JusPayUtility";
inline const QString JuspayListener = "in.juspay.devtools.PaymentListener";
inline const QString Cashfree = "com.payment.cashfreeengineplugin.CashFreeUtility";
inline const QString CashfreeListener = "com.payment.cashfreeengineplugin.PaymentListener";
inline const QString Login = "com.ostrel.login.LoginUtility";
inline const QString LoginConstants = "com.ostrel.login.Constants";
inline const QString MobileNumberListener = "com.ostrel.login.ResultListener";
/// Not a class: the name of the object to which the login module sends the message.
inline const QString OtpReceiver = "OtpListener";
inline const QString Updater = "com.zidurezizuv.IauSdkUtility";
inline const QString SupportChat = "com.ostrel.support.ChatUtility";
inline const QString Network = "com.internet.detection.NetworkUtility";
inline const QString SpeedListener = "com.internet.detection.SpeedListener";
} // namespace NativeModules

} // namespace ostrel::services

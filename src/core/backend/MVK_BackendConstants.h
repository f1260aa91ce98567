#pragma once

#include <QString>

namespace ostrel {

namespace MVK_BackendConstants {
inline const QString AUTHORIZATION_KEY = "Authorization";
inline const QString AUTHORIZATION_VALUE = "Bearer {0}";
inline const QString MAINTENANCE_BYPASS_KEY = "key";

namespace MVK_ContentTypes {
inline const QString JSON = "application/json";
inline const QString MULTIPART = "multipart/form-data";
inline const QString MULTIPART_WITH_BOUNDARY = "multipart/form-data; boundary={0}";
} // namespace MVK_ContentTypes

namespace MVK_ResponseStatus {
constexpr int OKAY = 200;
constexpr int CREATED = 201;
constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int PAYMENT_REQUIRED = 402;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int REQUEST_TIMEOUT = 408;
constexpr int INTERNAL_SERVER_ERROR = 500;
constexpr int NOT_IMPLEMENTED = 501;
constexpr int BAD_GATEWAY = 502;
constexpr int SERVICE_UNAVAILABLE = 503;
constexpr int GATEWAY_TIMEOUT = 504;
} // namespace MVK_ResponseStatus

/// Fill the placeholders with FormatAddress (platform/net/Address.h), which escapes each value.
namespace MVK_RequestEndpoints {
inline const QString LOGIN = "/auth/init";
inline const QString VERIFY_OTP = "/auth/verify";
inline const QString PROFILE = "/users/me";
inline const QString ACCEPT_WARNING = "/users/accept-warning";
inline const QString REFERRAL = "/users/create-referral";
inline const QString KYC_UPLOAD = "/users/upload-kyc";
inline const QString KYC_AADHAAR_NUMBER = "/users/aadhaar-kyc";
inline const QString KYC_AADHAAR_OTP = "/users/aadhaar-otp-verify";
inline const QString UPDATE_DEVICE = "/users/update-device";
inline const QString WALLET = "/users/wallet";
inline const QString FEEDBACK = "/users/feedback";
inline const QString REFERRAL_HISTORY = "/promo/referral/history?skip={0}&limit={1}";
inline const QString REFERRALLEADERBOARD = "/promo/referral/leaderboard?dwm={0}&skip={1}&limit={2}";
inline const QString DEPOSIT_ORDER = "/payment/deposit/create-order";
inline const QString DEPOSIT_STATUS = "/payment/deposit/order-status/{0}";
inline const QString DEPOSIT_HISTORY = "/payment/deposit/history?skip={0}&limit={1}";
inline const QString CONVERSION_RATE = "/payment/conversion-rate";
inline const QString CONVERT_TO_MAIN_ORDER = "/payment/payout/convert-to-main";
inline const QString WITHDRAW_ORDER = "/payment/payout/create-order";
inline const QString WITHDRAW_HISTORY = "/payment/payout/history?skip={0}&limit={1}";
inline const QString TDS_DETAILS = "/payment/payout/tax-details";
inline const QString GENERATE_INVOICE = "/payment/generate-invoice";
inline const QString VERIFIED_ACCOUNT = "/payment/payout/verified-accounts";
inline const QString BONUS_HISTORY = "/transactions/bonus/history?skip={0}&limit={1}";
inline const QString REFUND_HISTORY = "/transactions/refund/history?skip={0}&limit={1}";
inline const QString GAME_HISTORY = "/history/{0}?skip={1}&limit={2}";
inline const QString LEADERBOARD = "/history/leaderboard?game={0}&dwm={1}&skip={2}&limit={3}";
inline const QString GET_COUPONS = "/promo/coupons?skip={0}&limit={1}";
inline const QString GET_COUPON_BY_CODE = "/promo/coupons/{0}";
} // namespace MVK_RequestEndpoints
} // namespace MVK_BackendConstants

namespace MVK_ContentTypes = MVK_BackendConstants::MVK_ContentTypes;
namespace MVK_ResponseStatus = MVK_BackendConstants::MVK_ResponseStatus;
namespace MVK_RequestEndpoints = MVK_BackendConstants::MVK_RequestEndpoints;

} // namespace ostrel

/*
 * Gives the panels their names, layers and path patterns, so that requests and the code that opens
 * them use the same texts. A request pairs a name with a layer when it is constructed; the name
 * alone does not decide the layer. The aliases at the end let code in the outer namespace write
 * `MVK_PopupNames::` without the longer prefix.
 */
#pragma once

#include <QString>

namespace ostrel {

namespace MVK_PanelConstants {
// The slot is written {0}, not %1, so `QString::arg` does not fill it. With HomeScreen in the slot
// the result is "Panels/HomeScreen".
inline const QString RESOURCES_PATH = QStringLiteral("Panels/{0}");
// Ends in a slash, so a file name can be appended directly.
inline const QString BUNDLE_DIRECTORY_PATH = QStringLiteral("games/{0}/bundle/");

// Plain int constants, because `ClearLayer` carries an int. The numbers run from 0 without gaps;
// keep them distinct, or clearing one layer would also mean another.
constexpr int ScreenLayer = 0;
constexpr int PopupLayer = 1;
// The layer of every request derived from `MVK_DialogVo`, even though those panels are called
// popups by name.
constexpr int DialogLayer = 2;
constexpr int NotificationLayer = 3;
constexpr int BlockerLayer = 4;

namespace MVK_ScreenNames {
// Being inline, each name is one object for the whole program, however many files include this
// header. A global object that reads one while it is being initialized must be defined after this
// header is included, so that the name is ready first.
inline const QString SPLASH_SCREEN = QStringLiteral("SplashScreen");
inline const QString LOGIN_SCREEN = QStringLiteral("LoginScreen");
inline const QString OTP_SCREEN = QStringLiteral("OtpScreen");
inline const QString LOADING_SCREEN = QStringLiteral("LoadingScreen");
inline const QString SECURITY_CHECKS_SCREEN = QStringLiteral("SecurityChecksScreen");
inline const QString HOME_SCREEN = QStringLiteral("HomeScreen");
inline const QString BLOCKER_SCREEN = QStringLiteral("BlockerScreen");
} // namespace MVK_ScreenNames

namespace MVK_PopupNames {
// The default name for the functions that build confirmations, and for the dialog that shows the
// result of feedback. Callers may pass another name to get a different template with the same
// request.
inline const QString CONFIRMATION_POPUP = QStringLiteral("ConfirmationPopup");
inline const QString SCROLLABLE_POPUP = QStringLiteral("ScrollablePopup");
inline const QString INPUT_POPUP = QStringLiteral("InputPopup");
inline const QString LANGUAGE_POPUP = QStringLiteral("LanguagePopup");
inline const QString PROFILE_POPUP = QStringLiteral("ProfilePopup");
inline const QString EDIT_PROFILE_POPUP = QStringLiteral("EditProfilePopup");
inline const QString SETTINGS_POPUP = QStringLiteral("SettingsPopup");
inline const QString WALLET_POPUP = QStringLiteral("WalletPopup");
inline const QString CONVERT_TO_MAIN_POPUP = QStringLiteral("ConvertToMainPopup");
inline const QString IN_APP_PURCHASE_POPUP = QStringLiteral("InAppPurchasePopup");
inline const QString DEPOSIT_COINS_POPUP = QStringLiteral("DepositCoinsPopup");
inline const QString DEPOSIT_POPUP = QStringLiteral("DepositPopup");
inline const QString DEPOSIT_STATUS_POPUP = QStringLiteral("DepositStatusPopup");
inline const QString OUR_GAMES_POPUP = QStringLiteral("OurGamesPopup");
inline const QString LEADERBOARD_POPUP = QStringLiteral("LeaderboardPopup");
inline const QString REFER_AND_EARN_POPUP = QStringLiteral("ReferAndEarnPopup");
inline const QString LEARNINGS_POPUP = QStringLiteral("LearningsPopup");
inline const QString HELP_DESK_POPUP = QStringLiteral("HelpDeskPopup");
// Also only a default: the feedback request accepts another name.
inline const QString FEEDBACK_POPUP = QStringLiteral("FeedbackPopup");
inline const QString ADD_AMOUNT_POPUP = QStringLiteral("AddAmountPopup");
inline const QString WITHDRAW_POPUP = QStringLiteral("WithdrawPopup");
inline const QString COUPONS_POPUP = QStringLiteral("CouponsPopup");
inline const QString TRANSACTION_HISTORY_POPUP = QStringLiteral("TransactionHistoryPopup");
inline const QString GAME_HISTORY_POPUP = QStringLiteral("GameHistoryPopup");
inline const QString REFERRAL_HISTORY_POPUP = QStringLiteral("ReferralHistoryPopup");
// The texts cannot be derived from the constants by rule: KYC stays in capitals here, while
// `OTP_SCREEN` has "OtpScreen". Copy the exact spelling when adding or comparing a name.
inline const QString KYC_POPUP = QStringLiteral("KYCPopup");
inline const QString KYC_UPLOAD_POPUP = QStringLiteral("KYCUploadPopup");
inline const QString KYC_STATUS_POPUP = QStringLiteral("KYCStatusPopup");
inline const QString AADHAAR_POPUP = QStringLiteral("AadhaarPopup");
inline const QString AVATAR_SELECTION_POPUP = QStringLiteral("AvatarSelectionPopup");
inline const QString ADDRESS_POPUP = QStringLiteral("AddressPopup");
inline const QString BANK_TRANSFER_POPUP = QStringLiteral("BankTransferPopup");
inline const QString UPI_TRANSFER_POPUP = QStringLiteral("UPITransferPopup");
inline const QString WITHDRAW_STATUS_POPUP = QStringLiteral("WithdrawStatusPopup");
inline const QString CONVERT_TO_MAIN_STATUS_POPUP = QStringLiteral("ConvertToMainStatusPopup");
// `MVK_WebViewPopupVo` fixes this name itself, as the scrollable, input and KYC upload requests do
// with theirs, so callers cannot choose another through the constructor.
inline const QString WEB_VIEW_POPUP = QStringLiteral("WebViewPopup");
inline const QString BANNER_POPUP = QStringLiteral("BannerPopup");
inline const QString STATE_POPUP = QStringLiteral("StatePopup");
inline const QString NOTIFICATION_POPUP = QStringLiteral("NotificationPopup");
inline const QString REFERRAL_LEADERBOARD_POPUP = QStringLiteral("ReferralLeaderboardPopup");
} // namespace MVK_PopupNames
} // namespace MVK_PanelConstants

namespace MVK_ScreenNames = MVK_PanelConstants::MVK_ScreenNames;
namespace MVK_PopupNames = MVK_PanelConstants::MVK_PopupNames;

} // namespace ostrel

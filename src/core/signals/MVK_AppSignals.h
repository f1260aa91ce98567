#pragma once

#include "platform/signals/Signal.h"

#include <QList>
#include <QString>

#include <optional>

namespace ostrel {

class MVK_EventMediator;
enum class MVK_GameHistoryType;
enum class MVK_LeaderboardType;
enum class MVK_ReferralLeaderboardType;
enum class MVK_TransactionHistoryType;
struct MVK_AadhaarOtpRequestVo;
struct MVK_AadhaarRequestVo;
struct MVK_Assets;
struct MVK_BackendResponseVo;
struct MVK_Banner;
struct MVK_ConvertToMainRequestVo;
struct MVK_DepositOrderRequestVo;
struct MVK_FeedbackRequestVo;
struct MVK_GameHistoryRequestVo;
struct MVK_GenerateInvoiceVo;
struct MVK_KYCRequestVo;
struct MVK_LeaderboardRequestVo;
struct MVK_LoginRequestVo;
struct MVK_MetaVo;
struct MVK_ProfileRequestVo;
struct MVK_ReferralHistoryRequestVo;
struct MVK_ReferralLeaderboardRequestVo;
struct MVK_TransactionHistoryRequestVo;
struct MVK_VerifyOtpRequestVo;
struct MVK_WithdrawRequestVo;

/// The signals through which screens, commands and services talk without knowing each other. One instance is shared
/// by every context. A request runs the command that MVK_Binder names for it; its answer is listed beside it.
///
/// Records are only declared here: include the header of those you send or read. A request names its own record, so
/// that sending the wrong one does not compile.
class MVK_AppSignals {
public:
    // Start-up and configuration
    Signal<> StartApp;
    /// The address to fetch; empty for the application's own configuration.
    Signal<QString> GetConfig;
    /// The address that was fetched, and its answer. Act only on your own address.
    Signal<QString, MVK_BackendResponseVo> SetConfig;

    // Signing in and out
    Signal<> AutoLogIn;
    Signal<MVK_LoginRequestVo> LogIn;
    /// The mediator's OnRetry is called when the player is to enter the password again.
    Signal<MVK_VerifyOtpRequestVo, Weak<MVK_EventMediator>> VerifyOtp;
    Signal<> LoggedIn;
    /// The connection's identifier, one of MVK_GameIDs.
    Signal<QString> ConnectSocket;
    /// True also clears the stored access token.
    Signal<bool> LogOut;

    // Profile. The text is the requester's own tag, the "source", which SetProfile hands back.
    Signal<QString> GetProfile;
    Signal<QString, MVK_ProfileRequestVo> UpdateProfile;
    Signal<QString> CheckAndUpdateProfile;
    /// The source, and whether the request succeeded.
    Signal<QString, bool> SetProfile;
    Signal<> UpdateDevice;
    Signal<> AcceptWarning;
    /// The name of the confirmation popup to use.
    Signal<QString> ExpireFreeVersion;

    // Wallet and deposits
    Signal<> GetWallet;
    /// The new balances are in the profile.
    Signal<> SetWallet;
    Signal<MVK_DepositOrderRequestVo> GetDepositOrder;
    /// The order's id, and whether the answer is wanted for analytics only, with nothing shown.
    Signal<QString, bool> GetDepositStatus;
    /// Status, order id and amount. An empty id or amount means that the one already shown stays.
    Signal<QString, QString, QString> SetDepositStatus;
    Signal<MVK_MetaVo> GetCoupons;
    Signal<MVK_BackendResponseVo> SetCoupons;
    /// The code, and the amount to be deposited.
    Signal<QString, int> GetCouponByCode;
    Signal<MVK_BackendResponseVo> SetCouponByCode;
    Signal<> GetConversionRate;
    /// Empty when the player gave up.
    Signal<std::optional<MVK_BackendResponseVo>> SetConversionRate;

    // Withdrawals, conversions and tax
    Signal<MVK_WithdrawRequestVo> GetWithdrawOrder;
    Signal<MVK_BackendResponseVo> SetWithdrawStatus;
    Signal<> RemoveWithdrawStatus;
    Signal<> GetVerifiedAccounts;
    Signal<MVK_BackendResponseVo> SetVerifiedAccounts;
    Signal<MVK_ConvertToMainRequestVo> GetConvertToMainOrder;
    Signal<MVK_BackendResponseVo> SetConvertToMainStatus;
    Signal<> GetTDSDetails;
    /// Empty when the player gave up.
    Signal<std::optional<MVK_BackendResponseVo>> SetTDSDetails;
    Signal<MVK_GenerateInvoiceVo> GetInvoice;
    /// The order that was asked about, and the address of its invoice.
    Signal<QString, QString> SetInvoice;

    // Identity. The password and the upload are answered by SetProfile with the source "KYC".
    Signal<MVK_AadhaarRequestVo> VerifyAadhaarNumber;
    /// The answer, and whether it is a good one.
    Signal<MVK_BackendResponseVo, bool> OnVerifyAadhaarNumber;
    Signal<MVK_AadhaarOtpRequestVo> VerifyAadhaarOtp;
    Signal<MVK_KYCRequestVo> UploadKYC;

    // Paged lists
    /// The text names the panel that asks; closing it drops the request.
    Signal<MVK_GameHistoryRequestVo, QString> GetGameHistory;
    Signal<MVK_GameHistoryType, MVK_BackendResponseVo> SetGameHistory;
    Signal<MVK_TransactionHistoryRequestVo> GetTransactionHistory;
    Signal<MVK_TransactionHistoryType, MVK_BackendResponseVo> SetTransactionHistory;
    Signal<MVK_LeaderboardRequestVo> GetLeaderboardData;
    Signal<MVK_LeaderboardType, MVK_BackendResponseVo> SetLeaderboardData;
    Signal<MVK_ReferralHistoryRequestVo> GetReferralHistory;
    Signal<MVK_BackendResponseVo> SetReferralHistory;
    Signal<MVK_ReferralLeaderboardRequestVo> GetReferralLeaderboardData;
    Signal<MVK_ReferralLeaderboardType, MVK_BackendResponseVo> SetReferralLeaderboardData;

    // Support, reviews and banners
    Signal<> GetSupport;
    /// The mediator hears OnSuccess or OnCancel; the text names the confirmation popup that thanks the player.
    Signal<MVK_FeedbackRequestVo, Weak<MVK_EventMediator>, QString> SendFeedback;
    /// Whether to go straight to the store, and the name of the confirmation popup to use.
    Signal<bool, QString> AskForReview;
    /// Shows one of the banners, picked at random.
    Signal<QList<MVK_Banner>> OpenBanner;
    Signal<MVK_Assets> SetHeaderBanners;

    // Games and deep links
    /// The game's identifier.
    Signal<QString> LoadGame;
    Signal<> UnloadGame;
    Signal<> PawnSelected;
    /// The link to follow; empty for the one that waits in the application model.
    Signal<QString> SetDeeplinking;
    /// One segment of the link that is being followed.
    Signal<QString> GetDeeplinking;

    // Reports of the application
    /// The seconds that the application spent paused.
    Signal<double> UpdateInternal;
    Signal<bool> OnApplicationFocus;
    /// Whether the device is connected, and the last round trip in milliseconds.
    Signal<bool, int> GetPingInfo;
    /// Whether the device is connected, and the network's speed as a text.
    Signal<bool, QString> GetSpeedInfo;
    /// Releases every command that waits.
    Signal<> ReleaseAllCommands;
};

} // namespace ostrel

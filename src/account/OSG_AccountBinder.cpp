/*
 * Pairs the views of the account area with their mediators, by filling the MediationBinder that
 * the caller passes in. Each entry names the view type first and its mediator type second. The
 * function keeps no state and has no branches, so the same pairs are bound on each call. A new
 * account popup needs its own entry here as well as the include of its mediator above.
 */
#include "account/OSG_AccountBinder.h"

#include "account/deposit/OSG_DepositCoinsPopupMediator.h"
#include "account/deposit/OSG_DepositPopupMediator.h"
#include "account/deposit/OSG_DepositStatusPopupMediator.h"
#include "account/deposit/OSG_InAppPurchasePopupMediator.h"
#include "account/history/OSG_GameHistoryPopupMediator.h"
#include "account/history/OSG_TransactionHistoryPopupMediator.h"
#include "account/identity/OSG_AadhaarPopupMediator.h"
#include "account/identity/OSG_KYCPopupMediator.h"
#include "account/identity/OSG_KYCStatusPopupMediator.h"
#include "account/identity/OSG_KYCUploadPopupMediator.h"
#include "account/leaderboard/LeaderboardMediators.h"
#include "account/profile/OSG_ProfilePopupMediator.h"
#include "account/profile/ProfileFormMediators.h"
#include "account/referral/OSG_ReferAndEarnPopupMediator.h"
#include "account/referral/OSG_ReferralHistoryPopupMediator.h"
#include "account/region/OSG_LanguagePopupMediator.h"
#include "account/region/OSG_StatePopupMediator.h"
#include "account/wallet/OSG_LowBalancePopupMediator.h"
#include "account/wallet/OSG_WalletPopupMediator.h"
#include "account/withdraw/OSG_BankTransferPopupMediator.h"
#include "account/withdraw/OSG_ConvertToMainPopupMediator.h"
#include "account/withdraw/OSG_PayoutStatusMediator.h"
#include "account/withdraw/OSG_UPITransferPopupMediator.h"
#include "account/withdraw/OSG_WithdrawPopupMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::account {

// The pairs are template arguments, so a misspelt type fails to compile, while a pair that is left
// out goes unnoticed until its view is shown.
void OSG_AccountBinder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<OSG_ProfilePopupView, OSG_ProfilePopupMediator>();
    mediation.Bind<OSG_EditProfilePopupView, OSG_EditProfilePopupMediator>();
    mediation.Bind<OSG_AddressPopupView, OSG_AddressPopupMediator>();
    mediation.Bind<OSG_AvatarSelectionPopupView, OSG_AvatarSelectionPopupMediator>();
    mediation.Bind<OSG_GameHistoryPopupView, OSG_GameHistoryPopupMediator>();
    mediation.Bind<OSG_TransactionHistoryPopupView, OSG_TransactionHistoryPopupMediator>();
    mediation.Bind<OSG_LeaderboardPopupView, OSG_LeaderboardPopupMediator>();
    mediation.Bind<OSG_ReferralLeaderboardPopupView, OSG_ReferralLeaderboardPopupMediator>();
    mediation.Bind<OSG_ReferAndEarnPopupView, OSG_ReferAndEarnPopupMediator>();
    mediation.Bind<OSG_ReferralHistoryPopupView, OSG_ReferralHistoryPopupMediator>();
    // A cell of a list, where the other entries are popups. The coupon cells of the deposit form
    // have no such pair, because OSG_DepositFormMediator fills each OSG_CouponsCellView itself
    // through Initialize().
    mediation.Bind<OSG_ReferralHistoryCellView, OSG_ReferralHistoryCellMediator>();
    mediation.Bind<OSG_LanguagePopupView, OSG_LanguagePopupMediator>();
    mediation.Bind<OSG_StatePopupView, OSG_StatePopupMediator>();
    mediation.Bind<OSG_LowBalancePopupView, OSG_LowBalancePopupMediator>();
    mediation.Bind<OSG_WalletPopupView, OSG_WalletPopupMediator>();
    // This popup and the coin popup below share OSG_DepositFormView and OSG_DepositFormMediator,
    // yet neither base is bound. The pairs name the concrete types, since each mediator adds its
    // own part: cash bundles here, the conversion rate there.
    mediation.Bind<OSG_DepositPopupView, OSG_DepositPopupMediator>();
    mediation.Bind<OSG_DepositCoinsPopupView, OSG_DepositCoinsPopupMediator>();
    // OSG_DepositFormMediator::Pay() opens the status popup, and this mediator is what sets and
    // clears the paying flag around it.
    mediation.Bind<OSG_DepositStatusPopupView, OSG_DepositStatusPopupMediator>();
    mediation.Bind<OSG_InAppPurchasePopupView, OSG_InAppPurchasePopupMediator>();
    mediation.Bind<OSG_WithdrawPopupView, OSG_WithdrawPopupMediator>();
    mediation.Bind<OSG_BankTransferPopupView, OSG_BankTransferPopupMediator>();
    mediation.Bind<OSG_UPITransferPopupView, OSG_UPITransferPopupMediator>();
    mediation.Bind<OSG_WithdrawStatusPopupView, OSG_WithdrawStatusPopupMediator>();
    mediation.Bind<OSG_ConvertToMainPopupView, OSG_ConvertToMainPopupMediator>();
    mediation.Bind<OSG_ConvertToMainStatusPopupView, OSG_ConvertToMainStatusPopupMediator>();
    mediation.Bind<OSG_KYCPopupView, OSG_KYCPopupMediator>();
    mediation.Bind<OSG_KYCUploadPopupView, OSG_KYCUploadPopupMediator>();
    mediation.Bind<OSG_KYCStatusPopupView, OSG_KYCStatusPopupMediator>();
    mediation.Bind<OSG_AadhaarPopupView, OSG_AadhaarPopupMediator>();
}

} // namespace ostrel::account

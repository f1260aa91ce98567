/*
 * Holds the request for a page of transactions and the rows that answer it. One row type covers
 * the four kinds of transaction, so which members matter depends on the kind.
 */
#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_MetaVo.h"
#include "core/payments/CouponRecords.h"
#include "core/payments/TaxRecords.h"

namespace ostrel {

enum class MVK_TransactionHistoryType { Withdrawals, Deposits, Bonus, Refund };

struct MVK_TransactionHistoryRequestVo : MVK_BackendRequestVo {
    // A request that sets no type asks for withdrawals.
    MVK_TransactionHistoryType transactionHistoryType = MVK_TransactionHistoryType::Withdrawals;
    MVK_MetaVo metaVo;
};

struct MVK_TransactionHistoryCellVo {
    QString orderId;
    QString mode; ///< "convert" for a conversion of winnings.
    // This and the other sums are kept as text, as read; they must be parsed before any
    // arithmetic.
    QString amount;
    QString status;
    QString payoutType; ///< "IMPS" or "UPI" for a withdrawal.
    QString settledAmount; ///< What was paid out.
    QString gstReward;
    QString tdsReward;
    QString conversionReward;
    QString paymentMethod;
    QString accountVerificationCharges;
    QString invoiceUrl;
    QString type; ///< "signupBonus", "ludoTournamentRefund" or "adminRefund".
    QString game;
    QString tournamentId;
    QString tournamentName;
    QDateTime createdAt;
    MVK_TaxDataVo taxDeduction;
    // Optional, so a transaction without a coupon can be told from one whose coupon has empty
    // details.
    std::optional<MVK_CouponDetailsVo> couponDetails;

    void Fields(JsonFields& f);
};

struct MVK_TransactionHistoryResponseVo : HistoryPage<MVK_TransactionHistoryCellVo> { };

} // namespace ostrel

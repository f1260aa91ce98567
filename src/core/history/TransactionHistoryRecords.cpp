/*
 * Ties a transaction's members to their JSON keys. The same mapping serves withdrawals, deposits,
 * bonuses and refunds, so a row need not have a meaningful value for each key.
 */
#include "core/history/TransactionHistoryRecords.h"

namespace ostrel {

void MVK_TransactionHistoryCellVo::Fields(JsonFields& f)
{
    f("orderId", orderId)("mode", mode)("amount", amount)("status", status)("payoutType", payoutType);
    f("settledAmount", settledAmount)("gstReward", gstReward)("tdsReward", tdsReward);
    f("conversionReward", conversionReward)("paymentMethod", paymentMethod);
    f("accountVerificationCharges", accountVerificationCharges)("invoiceUrl", invoiceUrl)("type", type)("game", game);
    f("tournamentId", tournamentId)("tournamentName", tournamentName)("createdAt", createdAt);
    f("taxDeduction", taxDeduction)("couponDetails", couponDetails);
}

} // namespace ostrel

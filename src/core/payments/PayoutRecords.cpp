/*
 * Maps payout requests and their outcomes to JSON, where an outcome also keeps its own JSON as its
 * body.
 */
#include "core/payments/PayoutRecords.h"

namespace ostrel {

void MVK_AccountInfoVo::Fields(JsonFields& f)
{
    f.IfSet("accountNumber", accountNumber).IfSet("ifscCode", ifscCode).IfSet("upiId", upiId);
}

void MVK_WithdrawRequestVo::Fields(JsonFields& f)
{
    f("amount", amount)("payoutType", payoutType)("accountInfo", accountInfo);
}

PayoutOutcome::PayoutOutcome(const QString& status, const QString& orderId, const QString& amount)
    : status(status)
    , orderId(orderId)
    , amount(amount)
{
    // Comes after the members are set, since the body is written from them.
    data = ostrel::ToJson(*this);
}

void PayoutOutcome::Fields(JsonFields& f)
{
    f("status", status)("orderId", orderId)("amount", amount);
    // Writing the body calls Fields again, so doing it while writing would never end.
    if (f.IsReading())
        data = ostrel::ToJson(*this);
}

void MVK_VerifiedAccountsResponseVo::Fields(JsonFields& f)
{
    // The bank code's key is `ifsc` here, but `ifscCode` in a withdrawal request.
    f("accountNumber", accountNumber)("ifsc", ifsc)("upiId", upiId)("accountHolderName", accountHolderName);
}

} // namespace ostrel

#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"

namespace ostrel {

/// Where a withdrawal goes. Only what is filled in is sent.
struct MVK_AccountInfoVo {
    QString accountNumber;
    QString ifscCode;
    QString upiId;

    void Fields(JsonFields& f);
};

struct MVK_WithdrawRequestVo : MVK_BackendRequestVo {
    QString amount;
    QString payoutType; ///< "IMPS" for a bank transfer, or "UPI".
    MVK_AccountInfoVo accountInfo;

    void Fields(JsonFields& f) override;
};

struct MVK_ConvertToMainRequestVo : MVK_BackendRequestVo {
    QString amount;

    void Fields(JsonFields& f) override { f("amount", amount); }
};

/// The outcome of an order paid from the win balance. Its body is its own JSON, so one that a command makes up can
/// be passed on as an envelope and read like one from the backend.
struct PayoutOutcome : MVK_BackendResponseVo {
    QString status; ///< `GetStatus()` is the HTTP status.
    QString orderId;
    QString amount;

    PayoutOutcome() = default;
    PayoutOutcome(const QString& status, const QString& orderId, const QString& amount);

    void Fields(JsonFields& f) final;
};

/// `status` is "manualReview", "pending", "success", "failed" or "refund".
struct MVK_WithdrawResponseVo : PayoutOutcome {
    using PayoutOutcome::PayoutOutcome;
};

/// `status` is "success" or "failed".
struct MVK_ConvertToMainResponseVo : PayoutOutcome {
    using PayoutOutcome::PayoutOutcome;
};

/// A payout account that the backend has verified. The answer is a list of these.
struct MVK_VerifiedAccountsResponseVo {
    QString accountNumber;
    QString ifsc;
    QString upiId;
    QString accountHolderName;

    bool IsUPI() const { return !upiId.isEmpty(); }

    void Fields(JsonFields& f);
};

} // namespace ostrel

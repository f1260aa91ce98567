#pragma once

#include "core/history/TransactionHistoryRecords.h"

namespace ostrel::account {

/// What is said about one row of a tab of the transaction history.
struct TransactionDetails {
    MVK_TransactionHistoryCellVo row;
    MVK_TransactionHistoryType tab = MVK_TransactionHistoryType::Withdrawals;

    /// Markup, coloured and signed by the status.
    QString GetAmount() const;
    /// Markup: a line for each fact that the row has.
    QString GetFormattedMessage() const;
    /// Keys; the footer may be empty.
    QString GetHeading() const;
    QString GetFooterMessage() const;
    bool CanShowInvoiceButton() const;

private:
    bool IsConversionMode() const { return row.mode == u"convert"; }
    bool HasStatusInAnyCase(const char* status) const;
    bool IsTaxedWithdrawal() const;
    QString GetSettlement() const;
    QString GetRecordsType() const;
    QString GetAccountVerificationCharges() const;
    QString GetTDSDetails() const;
    QString GetCouponDetails() const;
};

} // namespace ostrel::account

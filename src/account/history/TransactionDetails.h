#pragma once

#include "core/history/TransactionHistoryRecords.h"

namespace ostrel {
class MVK_ILocalizationService;
}

namespace ostrel::account {

/// What is said about one row of a tab of the transaction history.
struct TransactionDetails {
    MVK_TransactionHistoryCellVo row;
    MVK_TransactionHistoryType tab = MVK_TransactionHistoryType::Withdrawals;

    /// Markup, coloured and signed by the status.
    QString GetAmount() const;
    /// Markup: a line for each fact that the row has, labelled in the player's language.
    QString GetFormattedMessage(const MVK_ILocalizationService& texts) const;
    /// Keys; the footer may be empty.
    QString GetHeading() const;
    QString GetFooterMessage() const;
    bool CanShowInvoiceButton() const;

private:
    bool IsConversionMode() const { return row.mode == u"convert"; }
    bool HasStatusInAnyCase(const char* status) const;
    bool IsTaxedWithdrawal() const;
    QString GetSettlement(const MVK_ILocalizationService& texts) const;
    QString GetRecordsType(const MVK_ILocalizationService& texts) const;
    QString GetAccountVerificationCharges(const MVK_ILocalizationService& texts) const;
    QString GetTDSDetails(const MVK_ILocalizationService& texts) const;
    QString GetCouponDetails(const MVK_ILocalizationService& texts) const;
};

} // namespace ostrel::account

/*
 * Adds an account number and an IFSC code to the shared payout form, which saves, restores, fills
 * and compares them through the overrides here.
 */
#include "account/withdraw/OSG_BankTransferPopupView.h"

#include "core/extensions/MVK_ValidationExtensions.h"

namespace ostrel::account {

QList<OSG_PayoutFormView::AccountField> OSG_BankTransferPopupView::AccountFields() const
{
    // The order must match DetailsOf, because the base class pairs fields and details by position.
    return {{accountNumberInputField, "AccountNumber"}, {ifscCodeInputField, "IFSCCode"}};
}

MVK_AccountInfoVo OSG_BankTransferPopupView::AccountInfo() const
{
    return {accountNumberInputField->Text(), ifscCodeInputField->Text(), {}};
}

QStringList OSG_BankTransferPopupView::DetailsOf(const MVK_VerifiedAccountsResponseVo& account) const
{
    // Holds compares text exactly, so the code is brought to upper case here for both filling and
    // comparing.
    return {account.accountNumber, account.ifsc.toUpper()};
}

bool OSG_BankTransferPopupView::IsAccountValid() const
{
    return IsValidAccountNumber(accountNumberInputField->Text()) && IsValidIFSCCode(ifscCodeInputField->Text());
}

QString OSG_BankTransferPopupView::GuidanceKey() const
{
    const QString number = accountNumberInputField->Text();
    // Says nothing while number and amount are both empty, so an untouched form shows no
    // complaint.
    if (IsAccountValid() || (number.isEmpty() && form->enterAmountInputField->Text().isEmpty()))
        return {};
    // The number is judged first; BankTransfer_015 therefore means that the number is valid and
    // the IFSC code is not.
    return IsValidAccountNumber(number) ? "BankTransfer_015" : "BankTransfer_014";
}

} // namespace ostrel::account

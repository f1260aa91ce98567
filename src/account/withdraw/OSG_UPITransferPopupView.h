/*
 * Adapts the general payout form to a single UPI field: the same input supplies the account field,
 * the account info and the validity check.
 */
#pragma once

#include "account/withdraw/OSG_PayoutFormView.h"

namespace ostrel::account {

class OSG_UPITransferPopupView : public OSG_PayoutFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, upiInputField)

public:
    QList<AccountField> AccountFields() const override { return {{upiInputField, "UPI"}}; }
    // Only the third member is filled; the first two stay empty.
    MVK_AccountInfoVo AccountInfo() const override { return {{}, {}, upiInputField->Text()}; }

protected:
    QStringList DetailsOf(const MVK_VerifiedAccountsResponseVo& account) const override { return {account.upiId}; }
    bool IsAccountValid() const override;
    QString GuidanceKey() const override;
};

} // namespace ostrel::account

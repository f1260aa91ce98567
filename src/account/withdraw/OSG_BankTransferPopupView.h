/*
 * Declares the bank variant of the payout form: the base class does the wiring and calls these
 * overrides to learn which fields exist, what they hold and whether they are valid.
 */
#pragma once

#include "account/withdraw/OSG_PayoutFormView.h"

namespace ostrel::account {

class OSG_BankTransferPopupView : public OSG_PayoutFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, accountNumberInputField)
    SCENE_REF(Field, ifscCodeInputField)

public:
    QList<AccountField> AccountFields() const override;
    MVK_AccountInfoVo AccountInfo() const override;

protected:
    QStringList DetailsOf(const MVK_VerifiedAccountsResponseVo& account) const override;
    bool IsAccountValid() const override;
    QString GuidanceKey() const override;
};

} // namespace ostrel::account

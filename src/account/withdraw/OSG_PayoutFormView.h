#pragma once

#include "account/withdraw/OSG_PayoutForm.h"
#include "core/panels/MVK_PanelView.h"
#include "core/payments/PayoutRecords.h"

namespace ostrel::account {

/// A popup around the payout form. A subclass adds the fields that say where the money goes.
class OSG_PayoutFormView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::account::OSG_PayoutForm, form)

public:
    struct AccountField {
        Field* field;
        QString preferenceKey;
    };

    Signal<> CloseButtonClickAction;
    Signal<> WithdrawButtonClickAction;

    virtual QList<AccountField> AccountFields() const = 0;
    virtual MVK_AccountInfoVo AccountInfo() const = 0;
    /// Fills the fields; an empty record clears them.
    void SetDetails(const MVK_VerifiedAccountsResponseVo& account);
    /// Whether the fields hold this account.
    bool Holds(const MVK_VerifiedAccountsResponseVo& account) const;
    void SetInfo(const QString& text);

protected:
    void OnCreate() override;

    /// What each of the account fields holds for this account.
    virtual QStringList DetailsOf(const MVK_VerifiedAccountsResponseVo& account) const = 0;
    virtual bool IsAccountValid() const = 0;
    /// The key of what is wrong with the account; empty when there is nothing to say.
    virtual QString GuidanceKey() const = 0;

private:
    void UpdateWithdrawButton();
    void OnEndEdit();
};

} // namespace ostrel::account

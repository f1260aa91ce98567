#pragma once

#include "account/deposit/OSG_DepositFormView.h"

namespace ostrel::account {

/// The deposit form in rupees, with buttons that add a round amount.
class OSG_DepositPopupView : public OSG_DepositFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Button, amountButtons)

public:
    /// Once. A button beyond the end of the list stays empty and disabled.
    void SetCashBundles(const QStringList& values);
};

} // namespace ostrel::account

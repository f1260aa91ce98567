#pragma once

#include "account/deposit/OSG_DepositForm.h"
#include "core/panels/MVK_PanelView.h"

namespace ostrel::account {

/// A popup around the deposit form.
class OSG_DepositFormView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::account::OSG_DepositForm, form)
};

} // namespace ostrel::account

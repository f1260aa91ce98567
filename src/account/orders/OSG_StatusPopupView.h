#pragma once

#include "account/orders/OSG_StatusCard.h"
#include "core/panels/MVK_PanelView.h"

namespace ostrel::account {

/// A popup that follows one request. It opens together with the request, and so keeps a second press from the form.
class OSG_StatusPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::account::OSG_StatusCard, card)

protected:
    using Outcome = OSG_StatusCard::Outcome;
};

} // namespace ostrel::account

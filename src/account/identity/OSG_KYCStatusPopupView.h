#pragma once

#include "account/orders/OSG_StatusPopupView.h"

namespace ostrel::account {

class OSG_KYCStatusPopupView : public OSG_StatusPopupView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `reason` is the backend's word on a refusal, if it gave one.
    void SetStatus(bool isVerified, const QString& reason);
};

} // namespace ostrel::account

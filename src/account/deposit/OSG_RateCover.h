#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/payments/DepositRecords.h"
#include "core/views/MVK_EventView.h"

namespace ostrel::account {

/// Stands in the place of whatever sells coins until their price is known. Its template is `RateCover`.
class OSG_RateCover : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, contentObject)
    SCENE_REF(QQuickItem, loaderObject)
    SCENE_REF(QQuickItem, tryAgainTextObject)

public:
    MVK_ConversionRateResponseVo ConversionRateResponseVo;

    /// Shows the content when a rate came, and says whether one did.
    bool SetConversionRate(const std::optional<MVK_BackendResponseVo>& response);
};

} // namespace ostrel::account

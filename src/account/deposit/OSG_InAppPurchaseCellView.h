#pragma once

#include "core/payments/DepositRecords.h"
#include "core/views/MVK_CellView.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// One bundle of coins with its price.
class OSG_InAppPurchaseView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, coinText)
    SCENE_REF(Label, amountText)
    SCENE_REF(Button, selectButton)

public:
    using Callback = std::function<void(const QString& bundle)>;

    /// Without a bundle it is hidden.
    void Initialize(const QString& bundle, const MVK_ConversionRateResponseVo& rate, Callback selected);

protected:
    void OnCreate() override;

private:
    QString coinBundle;
    Callback callback;
};

/// A row of bundles.
class OSG_InAppPurchaseCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ostrel::account::OSG_InAppPurchaseView, inAppPurchaseViews)

public:
    static constexpr int BundlesPerRow = 3;
};

} // namespace ostrel::account

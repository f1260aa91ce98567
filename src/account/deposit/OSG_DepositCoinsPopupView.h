/*
 * Declares a view that joins the shared form to a rate cover: SetConversionRate() hands the answer
 * to the cover, and ShowPrice() reads the rate back from it.
 */
#pragma once

#include "account/deposit/OSG_DepositFormView.h"
#include "account/deposit/OSG_RateCover.h"

namespace ostrel::account {

/// The deposit form in coins, with their price.
class OSG_DepositCoinsPopupView : public OSG_DepositFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::account::OSG_RateCover, rateCover)
    SCENE_REF(Label, conversionValueText)

public:
    void SetConversionRate(const std::optional<MVK_BackendResponseVo>& response);

protected:
    void OnCreate() override;

private:
    void ShowPrice();
};

} // namespace ostrel::account

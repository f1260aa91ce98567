#pragma once

#include "core/payments/CouponRecords.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/views/MVK_CellView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Surface.h"
#include "ui/text/Label.h"

namespace ostrel::account {

struct OSG_CouponsCellVo {
    MVK_CouponsCellResponseVo couponsCellResponseVo;
    int currentAmount = 0;
    /// The amount reaches the coupon's minimum.
    bool isValidCoupon = false;
    /// A press on the applied coupon only shows its details.
    bool isAppliedCoupon = false;
};

/// The dialog with a coupon's terms and an okay button.
MVK_ConfirmationPopupVo CouponDetails(const MVK_ILocalizationService& texts, const MVK_CouponsCellResponseVo& coupon);

class OSG_CouponsCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Surface, backgroundImage)
    SCENE_REF(Surface, couponCodeBgImage)
    SCENE_REF(Surface, sepratorImage)
    SCENE_REF(Label, couponCodeText)
    SCENE_REF(Label, nameText)
    SCENE_REF(Label, infoText)
    SCENE_REF(Label, notesText)
    SCENE_REF(Label, viewMoreText)
    SCENE_REF(Button, applyButton)

public:
    void Initialize(const OSG_CouponsCellVo& record);
    void RefreshCellView() override;

protected:
    void OnCreate() override;

private:
    void OnApplyClicked();

    OSG_CouponsCellVo CouponsCellVo;
};

} // namespace ostrel::account

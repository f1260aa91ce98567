#pragma once

#include "account/deposit/OSG_CouponsCellView.h"
#include "account/deposit/OSG_PaymentButtons.h"
#include "ui/effects/Confetti.h"
#include "ui/fields/Field.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::account {

/// The amount, the coupons and the ways to pay: what the cash and the coin deposit popups share.
/// Its template is `DepositForm`.
class OSG_DepositForm : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, clearAmountButton)
    SCENE_REF(Button, inputCouponButton)
    SCENE_REF(Button, clearCouponButton)
    SCENE_REF(Button, applyCouponsButton)
    SCENE_REF(Button, removeCouponsButton)
    SCENE_REF(Field, amountInputField)
    SCENE_REF(Field, couponInputField)
    SCENE_REF(RecyclingList, couponList)
    SCENE_REF(QQuickItem, inputCouponRect)
    SCENE_REF(QQuickItem, couponsRect)
    SCENE_REF(QQuickItem, couponsFrameObject)
    SCENE_REF(ostrel::account::OSG_CouponsCellView, appliedCouponCellView)
    SCENE_REF(ostrel::account::OSG_PaymentButtons, paymentButtons)
    SCENE_REF(Confetti, confettiParticles)
    /// The words with which the amount's placeholder begins.
    SCENE_VALUE(QString, placeholderKey, {})
    Q_PROPERTY(bool couponInputFieldOpen MEMBER isCouponInputFieldOpen NOTIFY couponInputFieldToggled)

public:
    Signal<> CloseButtonClicked;
    /// With the code that was typed.
    Signal<QString> ApplyCouponsButtonClicked;

    /// 0 when the field holds no whole amount.
    int Amount() const;
    /// As if typed: the limits apply only when an edit ends.
    void SetAmount(const QString& text);
    /// Up to the largest deposit.
    void AddAmount(int value);

    void ApplyCoupon(const std::optional<MVK_CouponsCellResponseVo>& coupon);
    QString CouponCode() const;
    int CouponMinAmount() const;
    /// Leaves only the code entry, when no coupon is on offer.
    void RemoveCouponList();

Q_SIGNALS:
    void couponInputFieldToggled();

protected:
    void OnCreate() override;

private:
    void SetPlaceholder();
    void OnAmountChanged();
    void OnAmountEdited();
    void UpdateApplyButton();
    void ToggleCouponInput();
    void ShowAppliedCoupon();

    std::optional<MVK_CouponsCellResponseVo> appliedCoupon;
    /// The typed code last sent to be looked up; refused or declined, it is cleared when the field is entered again,
    /// so that the next code is not appended to it.
    QString lookedUpCode;
    Tween showCustomInputSequence;
    bool isCouponInputFieldOpen = false;
    bool isCouponListAvailable = true;
};

} // namespace ostrel::account

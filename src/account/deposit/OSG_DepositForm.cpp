/*
 * Runs the deposit form on its own, without knowing who looks up coupons or places orders: those
 * presses leave as signals for the mediator. While the amount is typed, OnAmountChanged() only
 * refreshes what depends on it; the limits and the coupon's minimum are applied in
 * OnAmountEdited(), when the field loses focus. ApplyCoupon() switches between the coupon frame
 * and the applied coupon, and two flags record whether the code entry is open and whether there is
 * a list to go back to.
 */
#include "account/deposit/OSG_DepositForm.h"

#include "account/orders/Amounts.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/extensions/MVK_ValidationExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/device/Device.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::account {

namespace {

// {0} takes the words of placeholderKey and {3} the smallest deposit; {1} and {4} are symbols
// around the text and the number.
const QString AMOUNT_PLACEHOLDER = "{0} {1}{2} {3}{4}";
constexpr double SlideSeconds = 0.25;

} // namespace

void OSG_DepositForm::OnCreate()
{
    MVK_EventView::OnCreate();
    PrepareAmountField(*this, *amountInputField);
    Listen(amountInputField->Changed, &OSG_DepositForm::OnAmountChanged);
    Listen(amountInputField->Unfocused, &OSG_DepositForm::OnAmountEdited);
    Listen(couponInputField->Changed, &OSG_DepositForm::UpdateApplyButton);
    ListenToClick(closeButton->Clicked, CloseButtonClicked);
    ListenToClick(clearAmountButton->Clicked, [this] {
        SetAmount({});
        // Dropped here because OnAmountChanged() leaves the coupon in place.
        ApplyCoupon(std::nullopt);
    });
    ListenToClick(inputCouponButton->Clicked, &OSG_DepositForm::ToggleCouponInput);
    ListenToClick(clearCouponButton->Clicked, [this] { couponInputField->SetText({}); });
    ListenToClick(applyCouponsButton->Clicked, [this] {
        // Kept as typed, since the Focused listener compares it with the field's text; the
        // mediator turns it into upper case later.
        lookedUpCode = couponInputField->Text();
        ApplyCouponsButtonClicked.Dispatch(lookedUpCode);
    });
    Listen(couponInputField->Focused, [this](const QString& typed) {
        // After "abc" was looked up and not applied, entering the field empties it; a text changed
        // to "abcd" stays.
        if (!appliedCoupon && !lookedUpCode.isEmpty() && typed == lookedUpCode)
            couponInputField->SetText({});
        lookedUpCode.clear();
    });
    ListenToClick(removeCouponsButton->Clicked, [this] { ApplyCoupon(std::nullopt); });

    couponsFrameObject->setVisible(appModel->AppConfig.payments.isCouponsEnabled);
    ApplyCoupon(std::nullopt);
    SetPlaceholder();
    // Sets the buttons by the amount before the first change arrives.
    OnAmountChanged();
}

void OSG_DepositForm::SetPlaceholder()
{
    const MVK_ILocalizationService& texts = *localizationService;
    const QString minimum = ToCurrency(ToDouble(appModel->AppConfig.limits.minDepositLimit));
    const QString text =
        Format(AMOUNT_PLACEHOLDER, texts.GetText(placeholderKey), texts.GetText("Symbol_001"),
               texts.GetText("Deposit_012"), texts.LocalizeNumber(minimum), texts.GetText("Symbol_002"));
    localizationService->LocalizeText(amountInputField->Placeholder(), text, false);
}

int OSG_DepositForm::Amount() const
{
    return WholeAmountIn(*amountInputField);
}

void OSG_DepositForm::SetAmount(const QString& text)
{
    amountInputField->SetText(text);
}

void OSG_DepositForm::AddAmount(int value)
{
    const qint64 largest = ToInt(appModel->AppConfig.limits.maxDepositLimit);
    // With a limit of 10000, adding 500 to 9800 gives 10000. The sum is made in 64 bits so that it
    // cannot overflow before it is cut down.
    SetAmount(ToText(std::min(qint64(Amount()) + value, largest)));
}

void OSG_DepositForm::OnAmountChanged()
{
    const bool isValid = Amount() > 0;
    paymentButtons->SetInteractable(isValid);
    inputCouponButton->SetInteractable(isValid);
    clearAmountButton->setVisible(!amountInputField->Text().isEmpty());
    // The cells show whether the amount reaches their minimum, so they are drawn again. The first
    // call, from OnCreate(), may come before the mediator has set the delegate.
    if (isCouponListAvailable && couponList->HasDelegate())
        couponList->ReloadData();
    UpdateApplyButton();
    ShowAppliedCoupon();
    // The button that opens the code entry has just been disabled, so an open entry slides back to
    // the list. Without a list the entry stays, being all there is.
    if (!isValid && isCouponInputFieldOpen && isCouponListAvailable) {
        PlayClickSound();
        ToggleCouponInput();
    }
}

void OSG_DepositForm::OnAmountEdited()
{
    const MVK_Limits& limits = appModel->AppConfig.limits;
    // With limits of 100 and 10000, 20000 becomes 10000 and 50 empties the field; 0 empties it
    // whatever the minimum.
    if (const int largest = ToInt(limits.maxDepositLimit); Amount() > largest)
        SetAmount(ToText(largest));
    else if (Amount() == 0 || Amount() < ToInt(limits.minDepositLimit))
        SetAmount({});

    // Comes after the limits, which may have changed the amount. With a coupon from 500 up, an
    // amount of 300 loses it and the player is told; without a coupon the minimum is 0.
    if (Amount() < CouponMinAmount()) {
        ApplyCoupon(std::nullopt);
        device->ShowToast(localizationService->GetText("Deposit_515"));
    }
}

void OSG_DepositForm::UpdateApplyButton()
{
    applyCouponsButton->SetInteractable(Amount() > 0 && IsValidCouponCode(couponInputField->Text().toUpper()));
    clearCouponButton->setVisible(!couponInputField->Text().isEmpty());
}

void OSG_DepositForm::ToggleCouponInput()
{
    isCouponInputFieldOpen = !isCouponInputFieldOpen;
    Q_EMIT couponInputFieldToggled();

    const double aside = couponsRect->width() + Theme::Margin;
    // A hidden entry starts just outside the frame; one still sliding goes on from where it is.
    if (!inputCouponRect->isVisible())
        Transform::SetAnchoredPosition(inputCouponRect, {aside, 0});
    inputCouponRect->setVisible(true);
    // Ends a slide under way, so that two do not move the same items.
    showCustomInputSequence.Kill();
    showCustomInputSequence =
        Tween::Sequence(this)
            .Append(Tween::MoveAnchoredX(this, inputCouponRect, isCouponInputFieldOpen ? 0 : aside, SlideSeconds)
                        .SetEase(Ease::OutSine))
            .Join(Tween::MoveAnchoredX(this, couponList, isCouponInputFieldOpen ? -aside : 0, SlideSeconds)
                      .SetEase(Ease::OutSine))
            .OnComplete([this] { inputCouponRect->setVisible(isCouponInputFieldOpen); });
}

void OSG_DepositForm::RemoveCouponList()
{
    isCouponListAvailable = false;
    // A slide left running would go on moving the entry that is put in place below.
    showCustomInputSequence.Kill();
    couponList->setVisible(false);
    inputCouponButton->setVisible(false);
    inputCouponRect->setX(0);
    inputCouponRect->setVisible(true);
}

void OSG_DepositForm::ApplyCoupon(const std::optional<MVK_CouponsCellResponseVo>& coupon)
{
    appliedCoupon = coupon;
    couponsRect->setVisible(!coupon);
    // Stays hidden after RemoveCouponList(), even when a coupon is removed.
    inputCouponButton->setVisible(!coupon && isCouponListAvailable);
    removeCouponsButton->setVisible(coupon.has_value());
    appliedCouponCellView->setVisible(coupon.has_value());
    ShowAppliedCoupon();
    if (coupon)
        confettiParticles->Play();
}

void OSG_DepositForm::ShowAppliedCoupon()
{
    // Drawn as valid whatever the amount, until OnAmountEdited() drops the coupon. Each change of
    // the amount comes through here, as the cell's text depends on it.
    if (appliedCoupon)
        appliedCouponCellView->Initialize({*appliedCoupon, Amount(), true, true});
}

QString OSG_DepositForm::CouponCode() const
{
    // Not a null string, which would be sent as null.
    return appliedCoupon ? appliedCoupon->promoCode : QStringLiteral("");
}

int OSG_DepositForm::CouponMinAmount() const
{
    return appliedCoupon ? ToInt(appliedCoupon->minAmount) : 0;
}

} // namespace ostrel::account

/*
 * Runs the coin popup's amount field and its payment sheet. Typing updates the price and the add
 * button, while a bundle or the add button leads to Select. That stores the choice, writes the
 * summary and slides the sheet in. Prices come from the rate that the cover holds.
 */
#include "account/deposit/OSG_InAppPurchasePopupView.h"

#include "account/orders/Amounts.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

namespace {

const QString COIN_SPRITE = "<sprite=0> ";
const QString PriceKey = "InAppPurchase_005";
constexpr double SlideSeconds = 0.25;

} // namespace

void OSG_InAppPurchasePopupView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    PrepareAmountField(*this, *inputField);
    inputField->SetPrefix(COIN_SPRITE);
    Listen(inputField->Changed, &OSG_InAppPurchasePopupView::OnInputChanged);
    ListenToClick(addButton->Clicked, [this] { Select(inputField->Text()); });
    ListenToClick(closeButton->Clicked, CloseButtonClicked);
    Listen(blockerButton->Clicked, &OSG_InAppPurchasePopupView::CloseSheet);
    Listen(blockerCloseButton->Clicked, &OSG_InAppPurchasePopupView::CloseSheet);
    // Sets the button and the price for the field's first content, before anything is typed.
    OnInputChanged();
}

void OSG_InAppPurchasePopupView::OnInputChanged()
{
    // An amount of zero keeps the add button off and leaves the price blank.
    const bool isValid = WholeAmountIn(*inputField) > 0;
    addButton->SetInteractable(isValid);
    const QString price = isValid
        ? localizationService->GetText(PriceKey) + u' ' + Rate().GetConvertedCurrency(inputField->Text())
        : QString();
    localizationService->LocalizeText(amountToPayText, price, false);
}

void OSG_InAppPurchasePopupView::Select(const QString& coins)
{
    // Kept as it was given, without markup escaping, because the payment is later converted from
    // this text.
    SelectedAmount = coins;
    const QString summary = Format("{0}  {1}\n{2} {3}", localizationService->GetText("InAppPurchase_004"),
                                   localizationService->LocalizeNumber(COIN_SPRITE + Markup::Escape(coins)),
                                   localizationService->GetText(PriceKey), Rate().GetConvertedCurrency(coins));
    localizationService->LocalizeText(selectedAmountText, summary, false);
    SlideSheet(true);
}

void OSG_InAppPurchasePopupView::SlideSheet(bool isOpen)
{
    // Ends a slide still under way, so that two of them do not move the same sheet.
    paymentOptionsSequence.Kill(true);
    // Switched off as soon as closing starts, so that no second payment is clicked while the sheet
    // slides out.
    paymentButtons->SetInteractable(isOpen);
    if (isOpen) {
        // An opening sheet starts one view height down, wherever the last slide left it.
        paymentOptionsRect->setY(height());
        sheetObject->setVisible(true);
    }
    paymentOptionsSequence =
        Tween::Sequence(this)
            .Append(Tween::Fade(this, blockerImage, isOpen ? 1 : 0, SlideSeconds))
            .Join(Tween::MoveAnchoredY(this, paymentOptionsRect, isOpen ? 0 : -height(), SlideSeconds))
            .OnComplete([this, isOpen] { sheetObject->setVisible(isOpen); });
}

} // namespace ostrel::account

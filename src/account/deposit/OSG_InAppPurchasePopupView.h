/*
 * Declares the popup in which coins are chosen and paid for. A choice goes through Select, which
 * records it and opens the sheet, and the mediator reads it back when a payment button is clicked.
 */
#pragma once

#include "account/deposit/OSG_PaymentButtons.h"
#include "account/deposit/OSG_RateCover.h"
#include "core/panels/MVK_ScrollView.h"
#include "ui/fields/Field.h"

namespace ostrel::account {

/// Coins in bundles or in any number, and a sheet on which the choice is paid.
class OSG_InAppPurchasePopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, amountToPayText)
    SCENE_REF(Label, selectedAmountText)
    SCENE_REF(Field, inputField)
    SCENE_REF(Button, addButton)
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, blockerButton)
    SCENE_REF(Button, blockerCloseButton)
    SCENE_REF(QQuickItem, sheetObject)
    SCENE_REF(QQuickItem, blockerImage)
    SCENE_REF(QQuickItem, paymentOptionsRect)
    SCENE_REF(ostrel::account::OSG_PaymentButtons, paymentButtons)
    SCENE_REF(ostrel::account::OSG_RateCover, rateCover)

public:
    Signal<> CloseButtonClicked;
    /// In coins.
    QString SelectedAmount;

    // Refers to the cover's own record, which holds default values until a rate has come.
    const MVK_ConversionRateResponseVo& Rate() const { return rateCover->ConversionRateResponseVo; }
    // Takes a bundle's text or the typed amount.
    void Select(const QString& coins);
    void CloseSheet() { SlideSheet(false); }

protected:
    void OnCreate() override;

private:
    void OnInputChanged();
    void SlideSheet(bool isOpen);

    // The latest slide, kept so that the next one can end it.
    Tween paymentOptionsSequence;
};

} // namespace ostrel::account

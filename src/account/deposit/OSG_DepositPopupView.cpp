/*
 * Turns the list of cash bundles into buttons that raise the form's amount.
 */
#include "account/deposit/OSG_DepositPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"

namespace ostrel::account {

void OSG_DepositPopupView::SetCashBundles(const QStringList& values)
{
    for (qsizetype i = 0; i < amountButtons.size(); ++i) {
        Button* button = amountButtons[i];
        // Text that is no number reads as 0, which leaves the button without caption and disabled.
        const int value = values.value(i).toInt();
        button->Caption()->SetText(value > 0 ? "+ " + ToCurrency(double(value)) : QString());
        button->SetInteractable(value > 0);
        ListenToClick(button->Clicked, [this, value] { form->AddAmount(value); });
    }
}

} // namespace ostrel::account

/*
 * Lets the user enter how much of the winnings to convert and shows what it becomes with the
 * bonus. Refresh recomputes everything from the field and the model on each keystroke and each new
 * profile, so no amount is stored. Leaving the field runs OnEndEdit, which brings the entry down
 * to the cap.
 */
#include "account/withdraw/OSG_ConvertToMainPopupView.h"

#include "account/orders/Amounts.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"

#include <cmath>

namespace ostrel::account {

void OSG_ConvertToMainPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, CloseButtonClickAction);
    ListenToClick(convertButton->Clicked, ConvertButtonClickAction);
    PrepareAmountField(*this, *enterAmountInputField);
    Listen(enterAmountInputField->Changed, &OSG_ConvertToMainPopupView::Refresh);
    Listen(enterAmountInputField->Unfocused, &OSG_ConvertToMainPopupView::OnEndEdit);
    // A new profile can move the cap while the popup is open, so the button and the texts are
    // worked out again.
    Listen(appSignals->SetProfile, &OSG_ConvertToMainPopupView::Refresh);
    Refresh();
}

double OSG_ConvertToMainPopupView::EnteredAmount() const
{
    return AmountIn(*enterAmountInputField);
}

double OSG_ConvertToMainPopupView::ConvertibleAmount() const
{
    // Only whole units can be converted: winnings of 250.75 give 250, and 0.75 gives 0, which
    // keeps the button disabled.
    return std::floor(appModel->Profile.wallet.Win());
}

bool OSG_ConvertToMainPopupView::CanConvert() const
{
    // An amount above the cap disables the button rather than being cut silently; the cut happens
    // in OnEndEdit, where the user sees it.
    return ToHundredths(EnteredAmount()) > 0 && EnteredAmount() <= ConvertibleAmount();
}

void OSG_ConvertToMainPopupView::OnEndEdit()
{
    const double value = std::min(EnteredAmount(), ConvertibleAmount());
    // An amount that comes to no hundredths empties the field instead of leaving a zero in it.
    enterAmountInputField->SetText(ToHundredths(value) > 0 ? ToText(value) : QString());
}

void OSG_ConvertToMainPopupView::Refresh()
{
    convertableAmountText->SetText(ToCurrency(ConvertibleAmount()));
    convertButton->SetInteractable(CanConvert());

    // While one types, what the amount becomes; above the cap, what the cap becomes, which is what ending the entry
    // leaves in the field.
    const double cap = ConvertibleAmount();
    const double amount = std::min(EnteredAmount(), cap);
    QString info;
    if (ToHundredths(amount) > 0) {
        // The commission is a percentage in text form. With a cap of 250, an entry of 300 and a
        // commission of "5", amount is 250, bonus 12.5, and the text announces 262.5 after a line
        // that names the cap.
        const double bonus = amount * ToDouble(appModel->AppConfig.commissions.conversionCommission) / 100;
        if (EnteredAmount() > cap)
            info = localizationService->GetText("Convert_503") + localizationService->LocalizeNumber(ToCurrency(cap))
                + '\n';
        info += localizationService->GetText("Convert_003")
            + localizationService->LocalizeNumber(ToCurrency(amount + bonus));
    }
    localizationService->LocalizeText(infoText, info, false);
}

} // namespace ostrel::account

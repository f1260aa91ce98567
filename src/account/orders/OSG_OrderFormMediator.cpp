/*
 * Decides whether an order may go on without a verified identity. A caller continues only on true;
 * on false a dialog has already been opened, and its yes button leads to the identity popup.
 */
#include "account/orders/OSG_OrderFormMediator.h"

#include "account/orders/Amounts.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::account {

bool OSG_OrderFormMediator::PassesIdentityGate(double amount, const QString& limit, const QString& leadKey,
                                               const QString& tailKey)
{
    if (appModel->Profile.isKycVerified || !IsAboveLimit(amount, limit))
        return true;

    // The limit stands between the two translated texts as currency.
    auto dialog = Notice("Common_005",
                         Format("{0} {1} {2}", localizationService->GetText(leadKey), ToCurrency(ToDouble(limit)),
                                localizationService->GetText(tailKey)));
    // The message is already translated and joined, so it must not be looked up as a key.
    dialog.IsMessageKey = false;
    dialog.YesButtonText = "Confirmation_044";
    dialog.NoButtonText = "Common_004";
    // The button is pressed after this method has returned, so the callback that uses this goes
    // through Guard.
    dialog.OnYesButtonClicked = Guard([this] { OpenPopup(MVK_PopupNames::KYC_POPUP); });
    OpenPanel(std::move(dialog));
    return false;
}

} // namespace ostrel::account

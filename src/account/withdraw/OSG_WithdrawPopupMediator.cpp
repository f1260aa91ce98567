/*
 * Leads from the withdraw popup to the bank or UPI form. Button clicks and deep links end in the
 * same two handlers, and both go through OpenPayout, which compares the winnings with that
 * method's minimum. It then opens the form or a notice that names the minimum. The popup closes on
 * its close button or when a withdraw status arrives.
 */
#include "account/withdraw/OSG_WithdrawPopupMediator.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

namespace {

const QString INSUFFICIENT_AMOUNT_POPUP_FORMAT = "{0} {1} {2} {3} {4}";

} // namespace

void OSG_WithdrawPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnCloseButtonClicked, &OSG_WithdrawPopupMediator::ClosePanel);
    Listen(view->OnBankTransferButtonClicked, &OSG_WithdrawPopupMediator::OnBankTransferButtonClicked);
    Listen(view->OnUPIButtonClicked, &OSG_WithdrawPopupMediator::OnUPIButtonClicked);
    Listen(view->OnKnowMoreButtonClicked, [this] { OpenWebview(appModel->AppConfig.support.Tds(), "Scrollable_001"); });
    Listen(appSignals->SetWithdrawStatus, &OSG_WithdrawPopupMediator::ClosePanel);
    Listen(appSignals->GetDeeplinking, &OSG_WithdrawPopupMediator::OnDeeplinking);
}

void OSG_WithdrawPopupMediator::OnBankTransferButtonClicked()
{
    OpenPayout(MVK_PopupNames::BANK_TRANSFER_POPUP, appModel->GetBankWithdrawLimit(), "Confirmation_079");
}

void OSG_WithdrawPopupMediator::OnUPIButtonClicked()
{
    OpenPayout(MVK_PopupNames::UPI_TRANSFER_POPUP, appModel->GetUPIWithdrawLimit(), "Confirmation_080");
}

void OSG_WithdrawPopupMediator::OnDeeplinking(const QString& segment)
{
    // IMPS is tested first, so a segment with both words opens the bank transfer. One with neither
    // does nothing.
    if (segment.contains("IMPS", Qt::CaseInsensitive))
        OnBankTransferButtonClicked();
    else if (segment.contains("UPI", Qt::CaseInsensitive))
        OnUPIButtonClicked();
}

void OSG_WithdrawPopupMediator::OpenPayout(const QString& popupName, const QString& minimum, const QString& methodKey)
{
    // Winnings equal to the minimum are enough: with a minimum of "100", 100 opens the form and
    // 99.5 brings the notice.
    if (appModel->Profile.wallet.Win() >= ToDouble(minimum))
        return OpenPopup(popupName);

    const MVK_ILocalizationService& texts = *localizationService;
    auto dialog = Notice("Common_005",
                         Format(INSUFFICIENT_AMOUNT_POPUP_FORMAT, texts.GetText("Confirmation_077"),
                                texts.GetText(methodKey), texts.GetText("Confirmation_078"),
                                texts.LocalizeNumber(ToCurrency(ToDouble(minimum))), texts.GetText("Symbol_005")));
    // The message is already put together from translated pieces, so it must not be looked up as a
    // key.
    dialog.IsMessageKey = false;
    OpenPanel(std::move(dialog));
}

} // namespace ostrel::account

/*
 * Runs the withdrawal form for whichever way of paying out the subclass describes in PayoutMethod.
 * On opening it restores the saved details and requests the verified accounts, which
 * SetVerifiedAccounts filters and lists. Choosing an account only fills the fields, and the order
 * is built from the fields. A click on withdraw passes the limits and then the identity gate
 * before anything is saved or sent.
 */
#include "account/withdraw/OSG_PayoutFormMediator.h"

#include "account/orders/Amounts.h"
#include "account/withdraw/OSG_VerifiedAccountsCellView.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

namespace {

// The size GetCellViewSize reports for each account, whatever its content.
constexpr double AccountWidth = 450;

} // namespace

void OSG_PayoutFormMediator::OnRegister()
{
    OSG_OrderFormMediator::OnRegister();
    Listen(popup->CloseButtonClickAction, &OSG_PayoutFormMediator::ClosePanel);
    Listen(popup->WithdrawButtonClickAction, &OSG_PayoutFormMediator::OnWithdrawButtonClick);
    // The form stays open under the status popup until the answer to the order arrives, and closes
    // then.
    Listen(appSignals->SetWithdrawStatus, &OSG_PayoutFormMediator::ClosePanel);
    Listen(appSignals->SetVerifiedAccounts, &OSG_PayoutFormMediator::SetVerifiedAccounts);
    Listen(appSignals->SetProfile, &OSG_PayoutFormMediator::ShowBalance);

    ShowBalance();
    RestoreDetails();
    // The fields decide which account is marked as chosen, so the mark never disagrees with what is sent.
    popup->form->verifiedAccountsList->SetDelegate(this);
    // Each change of text reloads the cells, and GetCellView then asks again which account the
    // fields hold.
    for (const auto& account : popup->AccountFields())
        Listen(account.field->Changed, [this] { popup->form->verifiedAccountsList->ReloadData(); });
    // Requested last, when the listener and the list delegate are in place, so that even an
    // immediate answer is shown.
    appSignals->GetVerifiedAccounts.Dispatch();
}

void OSG_PayoutFormMediator::ShowBalance()
{
    popup->form->redeemableAmountText->SetText(ToCurrency(appModel->Profile.wallet.Win()));
}

void OSG_PayoutFormMediator::RestoreDetails()
{
    bool isComplete = true;
    for (const auto& [field, key] : popup->AccountFields()) {
        field->SetText(preferencesService->GetString(key));
        // One missing detail is enough to leave the save switch off.
        isComplete = isComplete && !field->Text().isEmpty();
    }
    // Set without notifying, because the view plays a click sound on ValueChanged and nobody has
    // clicked here.
    popup->form->saveInfoButton->SetOnWithoutNotify(isComplete);
}

void OSG_PayoutFormMediator::SaveDetails()
{
    // With the switch off, empty strings overwrite what was saved before, so the next opening
    // starts with empty fields and the switch off.
    for (const auto& [field, key] : popup->AccountFields())
        preferencesService->SetString(key, popup->form->saveInfoButton->IsOn() ? field->Text() : "");
}

void OSG_PayoutFormMediator::SetVerifiedAccounts(const MVK_BackendResponseVo& response)
{
    // An answer without readable data leaves the present list as it is.
    const auto accounts = response.GetData<QList<MVK_VerifiedAccountsResponseVo>>();
    if (!accounts)
        return;
    verifiedAccountResponseVos = *accounts;
    // The answer may mix both kinds of account; those that this form cannot pay to are dropped,
    // and if none remain the whole section is hidden.
    verifiedAccountResponseVos.removeIf(
        [isUPI = PayoutMethod().isUPI](const auto& account) { return account.IsUPI() != isUPI; });
    popup->form->verifiedAccountsObject->setVisible(!verifiedAccountResponseVos.isEmpty());
    popup->form->verifiedAccountsList->ReloadData();
}

double OSG_PayoutFormMediator::GetCellViewSize(int)
{
    return AccountWidth;
}

ListCell* OSG_PayoutFormMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    const MVK_VerifiedAccountsResponseVo account = verifiedAccountResponseVos.at(dataIndex);
    const bool isChosen = popup->Holds(account);
    auto* cell = list.GetCellView<OSG_VerifiedAccountsCellView>();
    cell->Initialize(account, isChosen, Guard([this, account, isChosen] {
                         // Pressing the chosen account again passes an empty record, which clears
                         // the fields. The account is captured by value, since a later answer
                         // replaces the list it came from.
                         popup->SetDetails(isChosen ? MVK_VerifiedAccountsResponseVo() : account);
                     }));
    return cell;
}

void OSG_PayoutFormMediator::OnWithdrawButtonClick()
{
    const Field& amountField = *popup->form->enterAmountInputField;
    const double amount = AmountIn(amountField);
    const QString objection = Objection(amount);
    // Set even when there is no objection, so that the text of an earlier attempt disappears.
    popup->SetInfo(objection);
    if (!objection.isEmpty())
        return;
    // Asked only once the amount is otherwise acceptable; a refusal ends the attempt with nothing
    // saved and nothing ordered.
    if (!PassesIdentityGate(amount, appModel->AppConfig.limits.kycWithdrawalLimit, "Confirmation_042",
                            "Confirmation_043"))
        return;

    SaveDetails();
    MVK_WithdrawRequestVo order;
    // The number serves the checks; the order carries the text of the field itself.
    order.amount = amountField.Text();
    order.payoutType = PayoutMethod().isUPI ? "UPI" : "IMPS";
    order.accountInfo = popup->AccountInfo();
    appSignals->GetWithdrawOrder.Dispatch(order);
    OpenPanel(MVK_DialogVo(MVK_PopupNames::WITHDRAW_STATUS_POPUP));
}

// Reports the first objection that applies, so the order of the checks decides which message is
// seen.
QString OSG_PayoutFormMediator::Objection(double amount) const
{
    const auto withLimit = [this](const QString& key, double limit) {
        return Format("{0} {1}", localizationService->GetText(key),
                      localizationService->LocalizeNumber(ToCurrency(limit)));
    };
    const Method method = PayoutMethod();
    // The minimum itself is accepted: with a minimum of 100, 99 is refused and 100 goes on to the
    // next check.
    if (const double minimum = ToDouble(method.minimum); amount < minimum)
        return withLimit(method.belowMinimumKey, minimum);
    // The upper limit itself is refused: with a limit of 10000, 9999 passes and 10000 does not.
    if (const double maximum = ToDouble(appModel->AppConfig.limits.autoTransferLimit); amount >= maximum)
        return withLimit(method.aboveMaximumKey, maximum);
    // Withdrawing exactly the whole winnings is allowed.
    if (amount > appModel->Profile.wallet.Win())
        return localizationService->GetText("BankTransfer_010");
    return {};
}

} // namespace ostrel::account

/*
 * Holds the behaviour common to the payout popups and reaches the account fields only through the
 * subclass's overrides. Edits re-evaluate the withdraw button, and leaving an account field shows
 * guidance in the same info text the mediator uses for its objections.
 */
#include "account/withdraw/OSG_PayoutFormView.h"

#include "account/orders/Amounts.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::account {

void OSG_PayoutFormView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(form->closeButton->Clicked, CloseButtonClickAction);
    ListenToClick(form->withdrawButton->Clicked, WithdrawButtonClickAction);
    Listen(form->saveInfoButton->ValueChanged, &OSG_PayoutFormView::PlayClickSound);
    PrepareAmountField(*this, *form->enterAmountInputField);
    Listen(form->enterAmountInputField->Changed, &OSG_PayoutFormView::UpdateWithdrawButton);
    for (const AccountField& account : AccountFields()) {
        Listen(account.field->Changed, &OSG_PayoutFormView::UpdateWithdrawButton);
        Listen(account.field->Unfocused, &OSG_PayoutFormView::OnEndEdit);
    }
    // Sets the button's first state, before any field has changed.
    UpdateWithdrawButton();
}

void OSG_PayoutFormView::SetDetails(const MVK_VerifiedAccountsResponseVo& account)
{
    // Fields and details are matched by position, so DetailsOf must return at least one entry for
    // each account field.
    QStringList details = DetailsOf(account);
    for (const AccountField& entry : AccountFields())
        entry.field->SetText(details.takeFirst());
    // Filling the fields from code is not leaving them, so the guidance is brought up to date by
    // hand.
    OnEndEdit();
}

bool OSG_PayoutFormView::Holds(const MVK_VerifiedAccountsResponseVo& account) const
{
    // True only when the counts agree and each text matches exactly, including upper and lower
    // case.
    return std::ranges::equal(AccountFields(), DetailsOf(account), {},
                              [](const AccountField& entry) { return entry.field->Text(); });
}

void OSG_PayoutFormView::SetInfo(const QString& text)
{
    localizationService->LocalizeText(form->infoText, text, false);
}

void OSG_PayoutFormView::UpdateWithdrawButton()
{
    // Limits and balance are not considered here; the mediator checks them at the click, where it
    // can say why an amount is refused.
    form->withdrawButton->SetInteractable(AmountIn(*form->enterAmountInputField) > 0 && IsAccountValid());
}

void OSG_PayoutFormView::OnEndEdit()
{
    const QString key = GuidanceKey();
    // Without guidance the info text is emptied, which also removes an objection left by an
    // earlier click.
    SetInfo(key.isEmpty() ? QString() : localizationService->GetText(key));
}

} // namespace ostrel::account

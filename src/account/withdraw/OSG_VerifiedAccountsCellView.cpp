/*
 * Fills one row of the list of saved accounts and reports a press on it through the callback it
 * was given.
 */
#include "account/withdraw/OSG_VerifiedAccountsCellView.h"

namespace ostrel::account {

void OSG_VerifiedAccountsCellView::OnCreate()
{
    MVK_CellView::OnCreate();
    // A copy, since the call fills this row anew.
    ListenToClick(selectButton->Clicked, [this] {
        const auto pressed = callback;
        pressed();
    });
}

void OSG_VerifiedAccountsCellView::Initialize(const MVK_VerifiedAccountsResponseVo& account, bool isChosen,
                                              std::function<void()> pressed)
{
    callback = std::move(pressed);
    nameText->SetPlainText(account.accountHolderName);
    ifscText->SetPlainText(account.ifsc);
    accountNumberText->SetPlainText(account.accountNumber);
    upiText->SetPlainText(account.upiId);
    // A row can be filled again for another kind of account, so visibility is set both ways: a UPI
    // account hides IFSC and number, others hide the UPI ID.
    ifscText->setVisible(!account.IsUPI());
    accountNumberText->setVisible(!account.IsUPI());
    upiText->setVisible(account.IsUPI());
    chosenMark->setVisible(isChosen);
}

} // namespace ostrel::account

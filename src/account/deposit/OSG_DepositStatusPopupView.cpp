/*
 * Shows how a deposit stands and lets the player ask again while it is pending. Each status that
 * arrives goes through ShowStatus(), which picks the text and the buttons. A check, like a pending
 * answer, disables the button for 30 seconds, and a success or failure ends the checking.
 */
#include "account/deposit/OSG_DepositStatusPopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"

namespace ostrel::account {

namespace {

const QString CheckStatusKey = "DepositStatus_005";
constexpr double SecondsBetweenChecks = 30;

} // namespace

void OSG_DepositStatusPopupView::OnCreate()
{
    OSG_StatusPopupView::OnCreate();
    ListenToClick(checkStatusButton->Clicked, &OSG_DepositStatusPopupView::CheckStatus);
    statusTimeout->Hold(checkStatusButton, CheckStatusKey);
}

// A "processing" status and an answer without an order number pass the test below; others must
// carry the number on the card.
void OSG_DepositStatusPopupView::ShowStatus(const QString& status, const QString& orderId, const QString& amount)
{
    // A late answer about an earlier deposit must not pass for the outcome of this one.
    if (status != "processing" && !orderId.isEmpty() && orderId != card->OrderId())
        return;

    card->closeButton->setVisible(true);
    if (status == "pending") {
        card->ShowOutcome(Outcome::Pending, "DepositStatus_002");
        checkStatusButton->setVisible(true);
        HoldNextCheck();
    } else if (status == "success") {
        ShowSettled(Outcome::Success, "DepositStatus_003");
    } else if (status == "failed") {
        ShowSettled(Outcome::Failed, "DepositStatus_004");
    } else if (status == "processing") {
        card->statusText->SetKey("DepositStatus_001");
    } else {
        // An unknown status leaves the text empty, while its details are still shown.
        card->statusText->SetText({});
    }
    card->ShowDetails(status, orderId, amount);
}

void OSG_DepositStatusPopupView::CheckStatus()
{
    // Held before asking, so that repeated presses send one request.
    HoldNextCheck();
    appSignals->GetDepositStatus.Dispatch(card->OrderId(), false);
}

void OSG_DepositStatusPopupView::HoldNextCheck()
{
    checkStatusButton->SetInteractable(false);
    statusTimeout->Start(SecondsBetweenChecks);
}

void OSG_DepositStatusPopupView::ShowSettled(Outcome outcome, const QString& statusKey)
{
    card->ShowOutcome(outcome, statusKey);
    // The outcome is final, so the countdown stops and okay takes the place of the check button.
    statusTimeout->Stop();
    checkStatusButton->setVisible(false);
    card->okayButton->setVisible(true);
}

} // namespace ostrel::account

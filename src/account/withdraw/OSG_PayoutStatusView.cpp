/*
 * Shows how a payout ended: SetStatus takes the backend's status word, looks it up in the table
 * that the subclass gives through Looks, and passes outcome and text key to the card. The order's
 * details follow, with the word that Wording returns. The two subclasses differ in their tables,
 * and one of them also rewords a status.
 */
#include "account/withdraw/OSG_PayoutStatusView.h"

#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

void OSG_PayoutStatusView::OnCreate()
{
    OSG_StatusPopupView::OnCreate();
    ListenToClick(rateUsButton->Clicked, OnRateUsClickAction);
}

void OSG_PayoutStatusView::SetStatus(const PayoutOutcome& answer)
{
    card->closeButton->setVisible(true);
    card->okayButton->setVisible(true);
    rateUsButton->setVisible(answer.status == "success" && appModel->AppConfig.reviews.isEnabled);
    // A word without an entry clears the status text, so that none stays from an earlier answer.
    if (const auto looks = Looks(); looks.contains(answer.status))
        card->ShowOutcome(looks[answer.status].outcome, looks[answer.status].key);
    else
        card->statusText->SetText({});
    card->ShowDetails(Wording(answer.status), answer.orderId, answer.amount);
}

QHash<QString, OSG_PayoutStatusView::Look> OSG_WithdrawStatusPopupView::Looks() const
{
    return {
        {"success", {Outcome::Success, "WithdrawStatus_002"}},
        {"failed", {Outcome::Failed, "WithdrawStatus_003"}},
        {"refund", {Outcome::Failed, "WithdrawStatus_003"}},
        {"pending", {Outcome::Pending, "WithdrawStatus_004"}},
        {"manualReview", {Outcome::Pending, "WithdrawStatus_005"}},
    };
}

QHash<QString, OSG_PayoutStatusView::Look> OSG_ConvertToMainStatusPopupView::Looks() const
{
    return {
        {"success", {Outcome::Success, "ConvertToMainStatus_002"}},
        {"failed", {Outcome::Failed, "ConvertToMainStatus_003"}},
        {"refund", {Outcome::Failed, "ConvertToMainStatus_003"}},
        {"pending", {Outcome::Pending, "ConvertToMainStatus_004"}},
    };
}

// Changes only the word in the details. The look is found by the raw status, so "pending" still
// gets ConvertToMainStatus_004 while the details say "Processing".
QString OSG_ConvertToMainStatusPopupView::Wording(const QString& status) const
{
    return status.compare("pending", Qt::CaseInsensitive) == 0 ? "Processing" : status;
}

} // namespace ostrel::account

/*
 * Shows the outcome of an identity check on the card of the status popup.
 */
#include "account/identity/OSG_KYCStatusPopupView.h"

namespace ostrel::account {

namespace {

const QColor SUCCESS_COLOR(46, 194, 79);
const QColor FAILED_COLOR(255, 59, 59);

} // namespace

void OSG_KYCStatusPopupView::SetStatus(bool isVerified, const QString& reason)
{
    card->closeButton->setVisible(true);
    card->okayButton->setVisible(true);
    card->ShowOutcome(isVerified ? Outcome::Success : Outcome::Failed, isVerified ? "KYCStatus_002" : "KYCStatus_003");
    card->statusText->SetColor(isVerified ? SUCCESS_COLOR : FAILED_COLOR);
    // The reason "Blurred" is shown as "*Blurred". An empty one clears the text and leaves no lone
    // asterisk.
    card->detailsText->SetPlainText(reason.isEmpty() ? QString() : u'*' + reason);
}

} // namespace ostrel::account

/*
 * Judges the typed UPI ID and picks the matching hint.
 */
#include "account/withdraw/OSG_UPITransferPopupView.h"

#include "core/extensions/MVK_ValidationExtensions.h"

namespace ostrel::account {

bool OSG_UPITransferPopupView::IsAccountValid() const
{
    return IsValidUPI(upiInputField->Text());
}

QString OSG_UPITransferPopupView::GuidanceKey() const
{
    // An untouched field is invalid but gets no hint.
    return upiInputField->Text().isEmpty() || IsAccountValid() ? "" : "UPI_004";
}

} // namespace ostrel::account

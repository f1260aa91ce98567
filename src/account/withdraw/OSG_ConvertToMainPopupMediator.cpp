/*
 * Places the order to convert winnings once the view accepts the amount, then replaces the entry
 * popup with the status popup.
 */
#include "account/withdraw/OSG_ConvertToMainPopupMediator.h"

#include "core/payments/PayoutRecords.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_ConvertToMainPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseButtonClickAction, &OSG_ConvertToMainPopupMediator::ClosePanel);
    Listen(view->ConvertButtonClickAction, &OSG_ConvertToMainPopupMediator::OnConvertButtonClick);
}

void OSG_ConvertToMainPopupMediator::OnConvertButtonClick()
{
    // The amount is checked again at the click, against the winnings the model holds at that
    // moment.
    if (!view->CanConvert())
        return;
    MVK_ConvertToMainRequestVo order;
    order.amount = ToText(view->EnteredAmount());
    appSignals->GetConvertToMainOrder.Dispatch(order);
    OpenPanel(MVK_DialogVo(MVK_PopupNames::CONVERT_TO_MAIN_STATUS_POPUP));
    // This popup does not wait for the answer; the status popup listens for it.
    ClosePanel();
}

} // namespace ostrel::account

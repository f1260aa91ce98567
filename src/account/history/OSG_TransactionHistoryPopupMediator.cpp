/*
 * Shows the transactions of each kind in pages and opens the details of a row in a dialog. Where
 * an invoice can be had, the dialog offers it. A known address is opened at once, while an unknown
 * one is requested and opened when it arrives. Orders that wait for an address are remembered by
 * id.
 */
#include "account/history/OSG_TransactionHistoryPopupMediator.h"

#include "core/build/MVK_Constants.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/device/Device.h"

namespace ostrel::account {

namespace {

constexpr int DetailsFontSize = 32;

} // namespace

void OSG_TransactionHistoryPopupMediator::OnRegister()
{
    Listen(appSignals->SetTransactionHistory, &OSG_TransactionHistoryPopupMediator::SetData);
    Listen(appSignals->SetInvoice, &OSG_TransactionHistoryPopupMediator::SetInvoiceData);
    // The listeners above are set first, so that they are ready before the base class starts.
    MVK_PagedListMediator::OnRegister();
}

ListCell* OSG_TransactionHistoryPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* cell = list.GetCellView<OSG_TransactionHistoryCellView>();
    cell->Initialize({Shown().history[dataIndex], ShownKind()});
    Listen(cell->ViewClickAction, &OSG_TransactionHistoryPopupMediator::OpenConfirmationPopup);
    return cell;
}

void OSG_TransactionHistoryPopupMediator::RequestPage(int list, const MVK_MetaVo& meta)
{
    MVK_TransactionHistoryRequestVo request;
    request.transactionHistoryType = MVK_TransactionHistoryType(list);
    request.metaVo = meta;
    appSignals->GetTransactionHistory.Dispatch(request);
}

QStringList OSG_TransactionHistoryPopupMediator::TabLinks() const
{
    // The deposits word is blanked and not left out, so that Bonuses stays at index 2 and Refunds
    // at 3.
    return {"Withdrawals", MVK_Constants::IS_PRO_VERSION ? "Deposits" : "", "Bonuses", "Refunds"};
}

void OSG_TransactionHistoryPopupMediator::OpenConfirmationPopup(const TransactionDetails& details)
{
    auto dialog = Notice(details.GetHeading(), details.GetFormattedMessage(*localizationService));
    dialog.Footer = details.GetFooterMessage();
    // The message has already been put together with the localization service.
    dialog.ShouldLocalizeMessage = false;
    dialog.TextAlignment = Qt::AlignLeft;
    dialog.FontSize = DetailsFontSize;
    if (details.CanShowInvoiceButton()) {
        dialog.YesButtonText = "Common_026";
        dialog.NoButtonText = "Common_004";
        // The row is copied into the handler, because the button is clicked after this method has
        // returned.
        dialog.OnYesButtonClicked = Guard([this, row = details.row] { OnDownloadInvoiceClick(row); });
    }
    OpenPanel(std::move(dialog));
}

void OSG_TransactionHistoryPopupMediator::OnDownloadInvoiceClick(const MVK_TransactionHistoryCellVo& row)
{
    // An address received earlier comes before the row's own. If both are empty, the invoice has
    // to be requested.
    if (const QString address = invoiceUrls.value(row.orderId, row.invoiceUrl); !address.isEmpty()) {
        device->OpenUrl(address);
        return;
    }
    // Noted before the request, because SetInvoiceData ignores an order that is not in the set.
    awaitedInvoices.insert(row.orderId);
    appSignals->GetInvoice.Dispatch(MVK_GenerateInvoiceVo(row.orderId, false));
    device->ShowToast(localizationService->GetText("TransactionHistory_532"));
}

void OSG_TransactionHistoryPopupMediator::SetInvoiceData(const QString& orderId, const QString& address)
{
    // remove() is true only for an order still waited for, so a repeated answer opens nothing. The
    // address is stored only if it could be opened.
    if (awaitedInvoices.remove(orderId) && device->OpenUrl(address))
        invoiceUrls[orderId] = address;
}

} // namespace ostrel::account

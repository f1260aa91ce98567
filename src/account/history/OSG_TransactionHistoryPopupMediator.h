#pragma once

#include "account/history/OSG_TransactionHistoryPopupView.h"
#include "core/panels/MVK_PagedListMediator.h"

namespace ostrel::account {

/// It also opens the details and the invoices, since a row may show another order by the time an invoice arrives.
class OSG_TransactionHistoryPopupMediator
    : public MVK_TabbedPagesMediator<MVK_TransactionHistoryResponseVo, MVK_TransactionHistoryType, 4> {
public:
    ViewOf<OSG_TransactionHistoryPopupView> view{this};

    int GetNumberOfCells() override { return int(Shown().history.size()); }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void RequestPage(int list, const MVK_MetaVo& meta) override;
    QStringList TabLinks() const override;

private:
    void OpenConfirmationPopup(const TransactionDetails& details);
    void OnDownloadInvoiceClick(const MVK_TransactionHistoryCellVo& row);
    void SetInvoiceData(const QString& orderId, const QString& address);

    /// Both by order id.
    QSet<QString> awaitedInvoices;
    QHash<QString, QString> invoiceUrls;
};

} // namespace ostrel::account

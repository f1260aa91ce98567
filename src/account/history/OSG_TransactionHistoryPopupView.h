/*
 * Declares the paged popup of the transaction history and the cell that shows one row of it by
 * date, amount and a button for viewing the rest.
 */
#pragma once

#include "account/history/TransactionDetails.h"
#include "core/panels/MVK_PagedListView.h"
#include "core/views/MVK_CellView.h"

namespace ostrel::account {

class OSG_TransactionHistoryPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override;
};

class OSG_TransactionHistoryCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, dateAndTimeText)
    SCENE_REF(Label, amountText)
    SCENE_REF(Button, viewButton)

public:
    // Carries the row's details themselves, so a listener need not look them up.
    Signal<TransactionDetails> ViewClickAction;

    void Initialize(const TransactionDetails& shown);

protected:
    void OnCreate() override;

private:
    TransactionDetails details;
};

} // namespace ostrel::account

/*
 * Declares the mediators of the referral history and of its cells. Paging sees a single list, and
 * the split into tabs happens only when rows are shown.
 */
#pragma once

#include "account/referral/OSG_ReferralHistoryPopupView.h"
#include "core/panels/MVK_PagedListMediator.h"

namespace ostrel::account {

/// One paged list feeds both tabs.
class OSG_ReferralHistoryPopupMediator : public MVK_MetaPagedListMediator {
public:
    ViewOf<OSG_ReferralHistoryPopupView> view{this};

    int GetNumberOfCells() override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    int ListCount() const override { return 1; }
    // Stays 0 whichever tab is open, because there is one list; the tab is asked for separately
    // when picking rows.
    int ShownList() const override { return 0; }
    const PagedResponse& Gathered(int) const override { return referrals; }
    void RequestPage(int list, const MVK_MetaVo& meta) override;
    // In the order of ReferralTab, whose numbers are the positions of the tabs.
    QStringList TabLinks() const override { return {"Installs", "Deposits"}; }
    void DrawSurroundings() override;

private:
    /// Sorts the rows of each page into their tabs.
    struct Referrals : MVK_ReferralHistoryResponseVo {
        // The keys are the types as the rows carry them. A row of a type that neither tab asks for
        // is kept but not shown.
        QHash<QString, QList<MVK_ReferralHistoryCellVo>> byType;

        void AddData(const Referrals& page);
    };

    QList<MVK_ReferralHistoryCellVo> ShownRows() const;

    Referrals referrals;
};

class OSG_ReferralHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_ReferralHistoryCellView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::account

/*
 * Pairs a mediator with the learnings popup and another with each of its cells. The popup's
 * mediator owns the entries and answers the list's questions about them.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/learnings/LearningsViews.h"

namespace ostrel::shell {

class OSG_LearningsPopupMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<OSG_LearningsPopupView> view{this};

    int GetNumberOfCells() override { return int(learnings.size()); }
    double GetCellViewSize(int) override { return OSG_LearningsPopupView::CellHeight; }
    // dataIndex must run from 0 to GetNumberOfCells() - 1, as it indexes the entries directly.
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    QList<MVK_Learning> learnings;
};

class OSG_LearningsCellMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_LearningsCellView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::shell

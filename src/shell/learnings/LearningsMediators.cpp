/*
 * Feeds the learnings popup from the request that opened it, and opens an entry's page when its
 * cell is clicked. The popup mediator is also the list's delegate, handing out cells on demand.
 */
#include "shell/learnings/LearningsMediators.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "platform/text/Markup.h"

namespace ostrel::shell {

void OSG_LearningsPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseClickAction, &OSG_LearningsPopupMediator::ClosePanel);
}

void OSG_LearningsPopupMediator::OnStart()
{
    // The entries must be in place before the list gets its delegate and the frame its size.
    // Without such a request the list stays empty.
    if (const auto request = view->RequestAs<MVK_LearningsPopupVo>())
        learnings = request->Learnings;
    view->SetDelegate(this);
    view->ListScroller->ShowStatus(true);
    view->SetFrameSize(GetNumberOfCells());
}

ListCell* OSG_LearningsPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* cell = list.GetCellView<OSG_LearningsCellView>();
    // The list reuses cells, so each is filled anew.
    cell->Initialize(learnings[dataIndex]);
    return cell;
}

void OSG_LearningsCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ButtonClickAction,
           [this](const MVK_Learning& learning) { OpenWebview(learning.url, Markup::Escape(learning.title)); });
}

} // namespace ostrel::shell

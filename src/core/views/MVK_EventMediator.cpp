/*
 * Gives a command's reports default answers that only log, so a mediator overrides just those it
 * needs.
 */
#include "core/views/MVK_EventMediator.h"

#include "core/requests/MVK_IPanelView.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/scene/SceneObject.h"

namespace ostrel {

void MVK_EventMediator::OnSuccess()
{
    Log("OnSuccess");
}

void MVK_EventMediator::OnFailure()
{
    Log("OnFailure");
}

void MVK_EventMediator::OnRetry()
{
    Log("OnRetry");
}

void MVK_EventMediator::OnCancel()
{
    Log("OnCancel");
}

void MVK_EventMediator::ClosePanel()
{
    // The cast gives null if the view is not a panel.
    panelSignals->ClosePanel.Dispatch(dynamic_cast<MVK_IPanelView*>(GetView()));
}

} // namespace ostrel

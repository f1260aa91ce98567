#include "core/views/MVK_EventMediator.h"

#include "core/panels/MVK_PanelSignals.h"
#include "core/panels/MVK_PanelView.h"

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
    panelSignals->ClosePanel.Dispatch(qobject_cast<MVK_PanelView*>(GetView()));
}

} // namespace ostrel

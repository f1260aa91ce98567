/*
 * Passes clicks on the form's two buttons on as signals for its mediator.
 */
#include "account/forms/OSG_ProfileFormView.h"

namespace ostrel::account {

void OSG_ProfileFormView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseClickEvent);
    ListenToClick(saveButton->Clicked, OnSaveClickEvent);
}

} // namespace ostrel::account

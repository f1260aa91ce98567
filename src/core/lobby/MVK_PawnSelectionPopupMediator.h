/*
 * Closes the popup on either button; neither confirms nor cancels anything, because the view
 * stores a pawn as soon as it is tapped.
 */
#pragma once

#include "core/lobby/MVK_PawnSelectionPopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel {

class MVK_PawnSelectionPopupMediator : public MVK_EventMediator {
public:
    ViewOf<MVK_PawnSelectionPopupView> view{this};

protected:
    void OnRegister() override
    {
        MVK_EventMediator::OnRegister();
        Listen(view->CloseButtonClick, &MVK_PawnSelectionPopupMediator::ClosePanel);
        Listen(view->OkayButtonClick, &MVK_PawnSelectionPopupMediator::ClosePanel);
    }
};

} // namespace ostrel

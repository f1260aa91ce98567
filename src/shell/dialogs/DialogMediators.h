/*
 * Pairs the dialog views with mediators that close them.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/dialogs/OSG_ConfirmationPopupView.h"
#include "shell/dialogs/OSG_InputPopupView.h"
#include "shell/dialogs/OSG_ScrollablePopupView.h"

namespace ostrel::shell {

class OSG_ChoiceDialogMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_ChoiceDialogView> view{this};

protected:
    void OnRegister() override;
};

// Needs no code of its own: the inherited `view` is typed as `OSG_ChoiceDialogView`, which
// declares both button signals and the virtual `LocalizeTexts`.
class OSG_ConfirmationPopupMediator : public OSG_ChoiceDialogMediator { };
class OSG_ScrollablePopupMediator : public OSG_ChoiceDialogMediator { };

class OSG_InputPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_InputPopupView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::shell

/*
 * Sets up the heading and the two buttons from the request, and turns a press into an answer:
 * `Answer` raises the closing signal if the request wants that, then runs the request's action.
 * Without a matching request nothing is set up.
 */
#include "shell/dialogs/OSG_ChoiceDialogView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::shell {

void OSG_ChoiceDialogView::OnStart()
{
    MVK_PanelView::OnStart();
    const auto request = RequestAs<MVK_ChoiceDialogVo>();
    if (!request)
        return;

    // Virtual, so the texts of a derived dialog are set here too, before the rest of its own
    // `OnStart`.
    LocalizeTexts();
    yesButton->setVisible(!request->YesButtonText.isEmpty());
    noButton->setVisible(!request->NoButtonText.isEmpty());
    ListenToClick(yesButton->Clicked, [this, request] {
        Answer(request->ShouldClosePopupWhenYesButtonClicked, YesButtonClicked, request->OnYesButtonClicked);
    });
    ListenToClick(noButton->Clicked, [this, request] {
        Answer(request->ShouldClosePopupWhenNoButtonClicked, NoButtonClicked, request->OnNoButtonClicked);
    });
}

void OSG_ChoiceDialogView::LocalizeTexts()
{
    const auto request = RequestAs<MVK_ChoiceDialogVo>();
    if (!request)
        return;
    localizationService->LocalizeText(headingText, request->Heading);
    localizationService->LocalizeText(noButton->Caption(), request->NoButtonText);
    localizationService->LocalizeText(yesButton->Caption(), request->YesButtonText);
}

void OSG_ChoiceDialogView::DisableButtons()
{
    yesButton->SetInteractable(false);
    noButton->SetInteractable(false);
}

void OSG_ChoiceDialogView::Answer(bool shouldClose, Signal<>& closing, const std::function<void()>& action)
{
    // Closed first, so that the action may open another dialog of the same name.
    if (shouldClose) {
        // Keeps a second press from answering again while the panel closes. A dialog that stays
        // open keeps its buttons, and its action can run repeatedly.
        DisableButtons();
        closing.Dispatch();
    }
    // An empty `std::function` throws when called.
    if (action)
        action();
}

} // namespace ostrel::shell

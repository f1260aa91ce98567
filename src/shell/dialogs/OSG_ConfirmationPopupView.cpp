#include "shell/dialogs/OSG_ConfirmationPopupView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::shell {

void OSG_ConfirmationPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    confirmationPopupVo = RequestAs<MVK_ConfirmationPopupVo>();
    if (!confirmationPopupVo)
        return;

    const MVK_ConfirmationPopupVo& request = *confirmationPopupVo;
    LocalizeTexts();
    messageText->SetAlign(request.TextAlignment);
    messageText->SetFontSize(request.FontSize);
    footerText->setVisible(!request.Footer.isEmpty());
    yesButton->setVisible(!request.YesButtonText.isEmpty());
    noButton->setVisible(!request.NoButtonText.isEmpty());

    ListenToClick(yesButton->Clicked, &OSG_ConfirmationPopupView::OnYesButtonClicked);
    ListenToClick(noButton->Clicked, &OSG_ConfirmationPopupView::OnNoButtonClicked);
}

void OSG_ConfirmationPopupView::LocalizeTexts()
{
    if (!confirmationPopupVo)
        return;

    const MVK_ConfirmationPopupVo& request = *confirmationPopupVo;
    if (request.ShouldLocalizeMessage)
        localizationService->LocalizeText(messageText, request.Message, request.IsMessageKey);
    else
        messageText->SetText(request.Message);
    localizationService->LocalizeText(headingText, request.Heading);
    localizationService->LocalizeText(footerText, request.Footer);
    localizationService->LocalizeText(noButton->Caption(), request.NoButtonText);
    localizationService->LocalizeText(yesButton->Caption(), request.YesButtonText);
}

void OSG_ConfirmationPopupView::DisableButtons()
{
    yesButton->SetInteractable(false);
    noButton->SetInteractable(false);
}

void OSG_ConfirmationPopupView::OnYesButtonClicked()
{
    Answer(confirmationPopupVo->ShouldClosePopupWhenYesButtonClicked, YesButtonClicked,
           confirmationPopupVo->OnYesButtonClicked);
}

void OSG_ConfirmationPopupView::OnNoButtonClicked()
{
    Answer(confirmationPopupVo->ShouldClosePopupWhenNoButtonClicked, NoButtonClicked,
           confirmationPopupVo->OnNoButtonClicked);
}

void OSG_ConfirmationPopupView::Answer(bool shouldClose, Signal<>& closing, const std::function<void()>& action)
{
    // Closed first, so that the action may open another dialog of the same name.
    if (shouldClose) {
        DisableButtons();
        closing.Dispatch();
    }
    if (action)
        action();
}

} // namespace ostrel::shell

/*
 * Fills the dialog from its request, keeps the okay button in step with the typed text, and hands
 * that text to the request's action. The request is kept in `inputPopupVo`, which the handlers
 * read unchecked: they are connected only after `OnStart` has found it set.
 */
#include "shell/dialogs/OSG_InputPopupView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::shell {

void OSG_InputPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    inputPopupVo = RequestAs<MVK_InputPopupVo>();
    if (!inputPopupVo)
        return;

    const MVK_InputPopupVo& request = *inputPopupVo;
    localizationService->LocalizeText(headingText, request.Heading);
    localizationService->LocalizeText(inputField->Placeholder(), request.Placeholder);
    ShowIfGiven(messageText, messageText, request.Message);
    ShowIfGiven(infoText, infoText, request.Info);
    ShowIfGiven(okayButton, okayButton->Caption(), request.OkayButtonText);
    ShowIfGiven(cancelButton, cancelButton->Caption(), request.CancelButtonText);

    inputField->SetText(request.Input);
    inputField->SetContentType(request.ContentType);
    inputField->SetCharacterLimit(request.MaxCharacterLimit);
    // Set through the property system, which raises `capitalizationChanged`; a plain assignment to
    // the member would not.
    setProperty("capitalization", int(request.FontStyle));
    // Called by hand, as the listener is connected only below: the okay button has to fit the
    // initial text.
    OnInputValueChanged(request.Input);

    Listen(inputField->Changed, &OSG_InputPopupView::OnInputValueChanged);
    ListenToClick(okayButton->Clicked, &OSG_InputPopupView::OnYesButtonClicked);
    ListenToClick(cancelButton->Clicked, &OSG_InputPopupView::OnNoButtonClicked);
}

// For a button, `label` is only its caption, while `item` is the whole button to hide.
void OSG_InputPopupView::ShowIfGiven(QQuickItem* item, Label* label, const QString& key)
{
    localizationService->LocalizeText(label, key);
    item->setVisible(!key.isEmpty());
}

void OSG_InputPopupView::OnInputValueChanged(const QString& text)
{
    // With a minimum of 3, "ab" is refused and "abc" accepted. Empty text is refused even with a
    // minimum of 0.
    okayButton->SetInteractable(!text.isEmpty() && text.size() >= inputPopupVo->MinCharacterLimit);
}

void OSG_InputPopupView::OnYesButtonClicked()
{
    // Disabled first, so that a second press cannot answer again.
    DisableButtons();
    OkayButtonClicked.Dispatch();
    if (inputPopupVo->OnOkayButtonClicked)
        inputPopupVo->OnOkayButtonClicked(inputField->Text());
}

void OSG_InputPopupView::OnNoButtonClicked()
{
    DisableButtons();
    CancelButtonClicked.Dispatch();
    if (inputPopupVo->OnCancelButtonClicked)
        inputPopupVo->OnCancelButtonClicked();
}

void OSG_InputPopupView::DisableButtons()
{
    okayButton->SetInteractable(false);
    cancelButton->SetInteractable(false);
}

} // namespace ostrel::shell

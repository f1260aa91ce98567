/*
 * Adds message and footer to the choice dialog. The base `OnStart` already calls the
 * `LocalizeTexts` below, so the texts are in place before alignment and size are set.
 */
#include "shell/dialogs/OSG_ConfirmationPopupView.h"

#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::shell {

void OSG_ConfirmationPopupView::OnStart()
{
    OSG_ChoiceDialogView::OnStart();
    const auto request = RequestAs<MVK_ConfirmationPopupVo>();
    if (!request)
        return;
    messageText->SetAlign(request->TextAlignment);
    messageText->SetFontSize(request->FontSize);
    footerText->setVisible(!request->Footer.isEmpty());
}

void OSG_ConfirmationPopupView::LocalizeTexts()
{
    OSG_ChoiceDialogView::LocalizeTexts();
    const auto request = RequestAs<MVK_ConfirmationPopupVo>();
    if (!request)
        return;
    // A message that is not to be localized is set directly; otherwise `IsMessageKey` tells
    // whether it is a key or finished text.
    if (request->ShouldLocalizeMessage)
        localizationService->LocalizeText(messageText, request->Message, request->IsMessageKey);
    else
        messageText->SetText(request->Message);
    localizationService->LocalizeText(footerText, request->Footer);
}

} // namespace ostrel::shell

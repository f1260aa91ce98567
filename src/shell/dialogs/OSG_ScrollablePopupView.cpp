#include "shell/dialogs/OSG_ScrollablePopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/scene/Stage.h"

namespace ostrel::shell {

void OSG_ScrollablePopupView::OnStart()
{
    OSG_ChoiceDialogView::OnStart();
    const auto request = RequestAs<MVK_ScrollablePopupVo>();
    if (!request)
        return;

    for (const QString& message : request->Messages) {
        auto* paragraph = Stage::Get().Instantiate<Label>(paragraphTemplate.Get(), paragraphsRect);
        paragraph->SetText(message);
        paragraph->SetFontSize(request->FontSize);
        paragraph->SetAlign(request->TextAlignment);
    }
    InitializeConsentView(request->IsConsentRequired);
}

void OSG_ScrollablePopupView::LocalizeTexts()
{
    OSG_ChoiceDialogView::LocalizeTexts();
    if (const auto request = RequestAs<MVK_ScrollablePopupVo>())
        localizationService->LocalizeText(consentButton->Caption(), request->ConsentText);
}

void OSG_ScrollablePopupView::InitializeConsentView(bool isConsentRequired)
{
    consentButton->setVisible(isConsentRequired);
    yesButton->SetInteractable(!isConsentRequired);
    Listen(consentButton->ValueChanged, [this](bool isTicked) {
        PlayClickSound();
        yesButton->SetInteractable(isTicked);
    });
}

} // namespace ostrel::shell

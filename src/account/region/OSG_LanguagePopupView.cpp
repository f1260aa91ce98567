/*
 * Offers two languages as toggles that switch at once; the select button only confirms.
 */
#include "account/region/OSG_LanguagePopupView.h"

namespace ostrel::account {

using Language = MVK_LocalizationEnums::Language;

void OSG_LanguagePopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    Offer(*englishToggle, Language::english);
    Offer(*hindiToggle, Language::hindi);
    ListenToClick(selectButton->Clicked, [this] {
        // Disabled first, so that a second press does not send the signal again.
        selectButton->SetInteractable(false);
        OnCloseButtonClicked.Dispatch();
    });
}

void OSG_LanguagePopupView::Offer(Toggle& toggle, Language language)
{
    if (localizationService->CurrentLanguage() == language)
        toggle.SetOnWithoutNotify(true);
    Listen(toggle.ValueChanged, [this, language](bool isOn) {
        // A toggle that goes off reports too, and must not switch the language.
        if (isOn)
            localizationService->SwitchLanguage(language);
        PlayClickSound();
    });
}

} // namespace ostrel::account

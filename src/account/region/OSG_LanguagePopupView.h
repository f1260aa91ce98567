#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/services/MVK_ILocalizationService.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"

namespace ostrel::account {

/// A new player's choice between English and Hindi, which takes effect under the finger.
class OSG_LanguagePopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, englishToggle)
    SCENE_REF(Toggle, hindiToggle)
    SCENE_REF(Button, selectButton)

public:
    Signal<> OnCloseButtonClicked;

protected:
    void OnCreate() override;

private:
    void Offer(Toggle& toggle, MVK_LocalizationEnums::Language language);
};

} // namespace ostrel::account

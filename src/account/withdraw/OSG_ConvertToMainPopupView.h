#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/fields/Field.h"

namespace ostrel::account {

/// Moves a part of the winnings to the main balance, for a bonus.
class OSG_ConvertToMainPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, convertButton)
    SCENE_REF(Label, convertableAmountText)
    SCENE_REF(Label, infoText)
    SCENE_REF(Field, enterAmountInputField)

public:
    Signal<> CloseButtonClickAction;
    Signal<> ConvertButtonClickAction;

    double EnteredAmount() const;
    bool CanConvert() const;

protected:
    void OnCreate() override;

private:
    double ConvertibleAmount() const;
    void OnEndEdit();
    void Refresh();
};

} // namespace ostrel::account

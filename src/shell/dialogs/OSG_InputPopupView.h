#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_DialogVo.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// The dialog that asks for one line of text.
class OSG_InputPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, headingText)
    SCENE_REF(Label, messageText)
    SCENE_REF(Label, infoText)
    SCENE_REF(Field, inputField)
    SCENE_REF(Button, okayButton)
    SCENE_REF(Button, cancelButton)
    /// How the text is shown. The caller gets it as it was typed.
    Q_PROPERTY(int capitalization MEMBER capitalization NOTIFY capitalizationChanged)

public:
    /// Raised before the request's action runs.
    Signal<> OkayButtonClicked;
    Signal<> CancelButtonClicked;

Q_SIGNALS:
    void capitalizationChanged();

protected:
    void OnStart() override;

private:
    void ShowIfGiven(QQuickItem* item, Label* label, const QString& key);
    void OnInputValueChanged(const QString& text);
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void DisableButtons();

    std::shared_ptr<MVK_InputPopupVo> inputPopupVo;
    int capitalization = QFont::MixedCase;
};

} // namespace ostrel::shell

#pragma once

#include "shell/dialogs/OSG_ChoiceDialogView.h"
#include "shell/dialogs/OSG_ScrollablePopupCellView.h"
#include "ui/choices/Toggle.h"

#include <QQmlComponent>

namespace ostrel::shell {

/// The dialog for long texts, which may ask for a tick of consent before its yes button works.
class OSG_ScrollablePopupView : public OSG_ChoiceDialogView {
    Q_OBJECT
    QML_ELEMENT
    /// An `OSG_ScrollablePopupCellView`, of which one is made in `paragraphsRect` for each message.
    SCENE_REF(QQmlComponent, paragraphTemplate)
    SCENE_REF(QQuickItem, paragraphsRect)
    SCENE_REF(Toggle, consentButton)

public:
    void LocalizeTexts() override;
    /// The height of each paragraph at the popup's present width, in the order of the messages.
    QList<double> CellSizes() const;

protected:
    void OnStart() override;

private:
    void InitializeConsentView(bool isConsentRequired);

    // Owned by `paragraphsRect`, which goes with the popup.
    QList<OSG_ScrollablePopupCellView*> cells;
};

} // namespace ostrel::shell

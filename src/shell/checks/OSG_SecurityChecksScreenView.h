/*
 * Declares the list of check cells and the calls by which the mediator fills the screen's three
 * labels.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "shell/checks/OSG_SecurityChecksCellView.h"
#include "ui/text/Label.h"

namespace ostrel::shell {

/// Its cells decide which checks run, and in which order.
class OSG_SecurityChecksScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, updateLabelText)
    SCENE_REF(Label, ipAddressLabelText)
    SCENE_REF(Label, locationText)
    SCENE_LIST(ostrel::shell::OSG_SecurityChecksCellView, securityChecksCells)

public:
    // Adds the latest version to the label's text, so a second call would add it twice.
    void InitalizeUpdate();
    void InitializeIP(const QString& ipAddress);
    void ShowLocation(const QString& location);

private:
    void AppendNumber(Label* label, const QString& number);
};

} // namespace ostrel::shell

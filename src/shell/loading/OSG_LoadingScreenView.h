/*
 * A loading screen whose row of dots is set from outside; it has no timing itself.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/text/Label.h"

namespace ostrel::shell {

class OSG_LoadingScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, dotsText)

public:
    void SetDotsText(const QString& text) { dotsText->SetText(text); }
};

} // namespace ostrel::shell

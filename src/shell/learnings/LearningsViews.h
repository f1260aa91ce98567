#pragma once

#include "core/config/MVK_Assets.h"
#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_CellView.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// Lists tutorial videos and pages.
class OSG_LearningsPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)

public:
    static constexpr double CellHeight = 120;

    Signal<> CloseClickAction;

    /// The popup grows with its first few entries, and scrolls from there on.
    void SetFrameSize(int cellCount);

protected:
    void OnCreate() override;
};

class OSG_LearningsCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button)
    SCENE_REF(Label, text)
    SCENE_REF(QQuickItem, videoIcon)
    SCENE_REF(QQuickItem, webIcon)

public:
    Signal<MVK_Learning> ButtonClickAction;

    void Initialize(const MVK_Learning& shown);

protected:
    void OnCreate() override;

private:
    MVK_Learning learning;
};

} // namespace ostrel::shell

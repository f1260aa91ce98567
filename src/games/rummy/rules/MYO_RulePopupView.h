#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"
#include "ui/text/Label.h"

namespace ostrel::rummy {

/// The rules in pages, one a tab.
class MYO_RulePopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ostrel::Toggle, ruleToggles)
    SCENE_LIST(ostrel::Label, ruleTogglesTitleText)
    SCENE_LIST(QQuickItem, rulePanels)
    SCENE_REF(ostrel::Button, closeButton)

public:
    using MVK_PanelView::MVK_PanelView;

    void OnToggleValueChange(int index, bool on);
    /// The page shown, for tests.
    int ShownPage() const;

protected:
    void OnStart() override;
};

/// The popup only switches pages and closes.
class MYO_RulePopupMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_RulePopupView> view{this};
};

} // namespace ostrel::rummy

#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Tabs.h"

namespace ostrel {

/// A popup that shows one of several lists at a time.
class MVK_PagedListView : public MVK_ScrollView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_OPTIONAL(Button, closeButton)
    /// Left out by a view that offers the choice in another way.
    SCENE_OPTIONAL(Tabs, tabs)

public:
    Signal<> CloseClickAction;
    /// Tabs keep their numbers when one is hidden.
    Signal<int> TabClickAction;

    void MarkTab(int tab);

protected:
    void OnCreate() override;
    void HideTab(int tab);
    void OnTabClick(int position);

private:
    int hiddenTab = std::numeric_limits<int>::max();
};

} // namespace ostrel

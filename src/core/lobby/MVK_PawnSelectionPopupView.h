#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel {

/// One pawn on offer.
class PawnToggle : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, pawnButton)
    /// The mark of the chosen one.
    SCENE_REF(QQuickItem, pawnObj)
    /// The picture, which grows when it is chosen.
    SCENE_REF(QQuickItem, pawnTransform)

public:
    using QQuickItem::QQuickItem;
};

/// Lets the player pick the pawn for the board games. A touch stores the choice, so both buttons only close.
class MVK_PawnSelectionPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, okayButton)
    SCENE_LIST(ostrel::PawnToggle, pawnToggles)

public:
    Signal<> CloseButtonClick;
    Signal<> OkayButtonClick;

    using MVK_PanelView::MVK_PanelView;

protected:
    void OnCreate() override;

private:
    void OnPawnSelected(int index);
};

} // namespace ostrel

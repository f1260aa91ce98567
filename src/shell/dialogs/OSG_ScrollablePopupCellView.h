#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/text/Label.h"

namespace ostrel::shell {

/// One paragraph of the scrollable popup, as high as its text.
class OSG_ScrollablePopupCellView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, cellText)
    /// What the paragraph takes up: the text and its margins.
    SCENE_REF(QQuickItem, textRect)

public:
    using SceneObject::SceneObject;

    /// The text is shown as it is, not as a key; the cell's size is known on return.
    void Initialize(const QString& text, double fontSize, Qt::Alignment textAlignment);
    double GetCellSize() const { return textRect->height(); }
};

} // namespace ostrel::shell

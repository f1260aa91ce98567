#pragma once

#include "platform/signals/Signal.h"
#include "ui/base/ControlProperty.h"

#include <QQuickItem>

namespace ostrel {

/// A strip of tabs, one of which is current.
class Tabs : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabsBase)
    /// The captions, by key or else as markup.
    CONTROL_PROPERTY(QStringList, keys, Keys, {})
    CONTROL_PROPERTY(QStringList, texts, Texts, {})
    CONTROL_FLAG(interactable, Interactable, true)
    /// Setting it announces nothing.
    CONTROL_PROPERTY(int, current, Current, 0)

public:
    /// Another tab was chosen, by the player or by `Select`.
    Signal<int> Selected;

    using QQuickItem::QQuickItem;

    Q_INVOKABLE void Select(int index);

private:
    void Refresh() { }
};

} // namespace ostrel

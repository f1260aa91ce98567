#pragma once

#include "platform/signals/Signal.h"

#include <QQuickItem>

namespace ostrel::games {

class CardDrag;

/// A place that a dragged card may be dropped on, such as a pile. The drop reaches it while the card is still held:
/// a listener that takes the card calls its `DropDetected`, and the drag then ends without sliding back.
class DropTarget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    Signal<CardDrag*> OnDrop;

    explicit DropTarget(QQuickItem* parent = nullptr);
    ~DropTarget() override;

    /// Whether the world point lies on it, while it is shown and enabled.
    bool IsUnder(QPointF worldPoint) const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Join();
};

} // namespace ostrel::games

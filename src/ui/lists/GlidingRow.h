#pragma once

#include "platform/signals/Owner.h"
#include "platform/tween/Tween.h"
#include "ui/base/ControlProperty.h"

#include <QQuickItem>

namespace ostrel {

/// Lays its visible children out from left to right in the order of its children, which is also the order in which
/// they are drawn, and lets each glide to a new place over `moveDuration`. The spacing may be negative, so that
/// children overlap like cards in a hand, and may be tweened. Switched off, it leaves the children where they are.
class GlidingRow : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ELEMENT
    /// Units between neighbours; negative overlaps them.
    CONTROL_PROPERTY(double, spacing, Spacing, 0)
    /// Seconds that a child takes to reach its new place; 0 puts it there at once.
    CONTROL_PROPERTY(double, moveDuration, MoveDuration, 0.2)
    CONTROL_FLAG(arranging, Arranging, true)

public:
    explicit GlidingRow(QQuickItem* parent = nullptr);

    /// Puts every child in its place now, without gliding, and lays out again whenever something changes.
    Q_INVOKABLE void Rebuild();
    /// Where the child stands once it has glided, in the row's coordinates.
    double TargetX(const QQuickItem* child) const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void Refresh() { polish(); }
    void Watch(QQuickItem* child);
    void Arrange(bool animate);
    /// A change of order among the children is told to no one, so each frame looks.
    void CheckOrder();

    QList<QQuickItem*> laidOut;
    QMetaObject::Connection frames;

    QHash<const QQuickItem*, double> targets;
    QHash<const QQuickItem*, Tween> glides;
};

} // namespace ostrel

/*
 * Sets the visible children side by side and glides those whose place has changed. Changes only
 * ask for a polish, so that several in one frame end in a single Arrange, which compares each new
 * place with the one kept in `targets` and replaces the child's tween in `glides`. Rebuild calls
 * Arrange directly and moves everything at once.
 */
#include "ui/lists/GlidingRow.h"

#include <QQuickWindow>

namespace ostrel {

GlidingRow::GlidingRow(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A change of order among the children is told here too.
    connect(this, &QQuickItem::childrenChanged, this, &QQuickItem::polish);
}

void GlidingRow::Rebuild()
{
    Arrange(false);
}

double GlidingRow::TargetX(const QQuickItem* child) const
{
    return targets.value(child, child->x());
}

void GlidingRow::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // A row moved to another window would otherwise go on checking its order in the frames of
        // the old one as well.
        disconnect(frames);
        if (data.window)
            frames = connect(data.window, &QQuickWindow::afterAnimating, this, &GlidingRow::CheckOrder);
    }
    if (change == ItemChildAddedChange)
        Watch(data.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        if (change == ItemChildRemovedChange) {
            targets.remove(data.item);
            glides.take(data.item).Kill();
        }
        polish();
    }
}

void GlidingRow::Watch(QQuickItem* child)
{
    // A child may be reordered, resized or shown at any time; the row follows in the next frame.
    connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void GlidingRow::CheckOrder()
{
    if (childItems() != laidOut)
        polish();
}

void GlidingRow::updatePolish()
{
    Arrange(moveDuration > 0);
}

void GlidingRow::Arrange(bool animate)
{
    double x = 0;
    double height = 0;
    bool isFirst = true;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible())
            continue;
        // With a spacing of -30, two children 100 wide stand at 0 and 70, and the row is 170 wide.
        if (!isFirst)
            x += spacing;
        isFirst = false;
        height = std::max(height, child->height());
        if (arranging) {
            // Must be read before `targets[child]`, which inserts 0 for an unknown child: a new
            // child due at 0 would then pass for one already in place. New children are set down
            // without a glide.
            const bool isNew = !targets.contains(child);
            const double target = x;
            if (std::exchange(targets[child], target) != target || isNew || !animate) {
                Tween& glide = glides[child];
                glide.Kill();
                if (animate && !isNew)
                    glide = Tween::Property(this, child, "x", target, moveDuration);
                else
                    child->setX(target);
            }
        }
        x += child->width();
    }
    laidOut = childItems();
    setImplicitSize(std::max(0.0, x), height);
}

} // namespace ostrel

/*
 * Converts between y-up design units and Qt's y-down item coordinates. Local and anchored
 * positions are the pivot in the parent's coordinates, measured from different origins, and the
 * setters for these and for world positions end in SetPivotInParent. What an item cannot hold
 * itself goes into an Extras transform attached to it: the offset from a place held by the
 * template, an uneven scale and a flip. World positions are mapped through the canvas, while world
 * rotation and scale are gathered by walking up the parents.
 */
#include "platform/scene/Transform.h"

#include <QMatrix4x4>
#include <QProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtMath>

namespace ostrel::Transform {
namespace {

/// What an item has no property for. It is attached the first time that it is needed.
class Extras : public QQuickTransform {
public:
    struct Values {
        QPointF displacement;
        QPointF stretch{1, 1};
        QPointF flip;
    };

    static Values Of(const QQuickItem* item)
    {
        const Extras* extras = Find(item);
        return extras ? extras->values : Values{};
    }

    // Setting a value that already holds attaches nothing, so plain items get no transform. A new
    // Extras is a QObject child of the item and goes with it.
    static void Set(QQuickItem* item, QPointF Values::*member, QPointF value)
    {
        if (Of(item).*member == value)
            return;
        Extras* extras = Find(item);
        if (!extras)
            extras = new Extras(item);
        extras->values.*member = value;
        extras->update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // Qt applies this after the item's rotation, so that is undone to stretch along the item's own axes.
        const QPointF pivot = item->transformOriginPoint();
        QTransform change;
        // QTransform puts each new step before the earlier ones, so a point meets these from the
        // bottom up: to the pivot, turned back, scaled, turned again, moved out. The displacement
        // is in that last move, so the item's own scale does not affect it.
        change.translate(pivot.x() + values.displacement.x(), pivot.y() + values.displacement.y());
        change.rotate(item->rotation());
        // A flip narrows the item by its cosine: a stretch of 2 with a flip of 60 about the
        // vertical axis gives 2 * 0.5 = 1 across.
        change.scale(values.stretch.x() * std::cos(qDegreesToRadians(values.flip.y())),
                     values.stretch.y() * std::cos(qDegreesToRadians(values.flip.x())));
        change.rotate(-item->rotation());
        change.translate(-pivot.x(), -pivot.y());
        *matrix *= QMatrix4x4(change);
    }

private:
    explicit Extras(QQuickItem* item)
        : QQuickTransform(item)
        , item(item)
    {
        appendToItem(item);
        // The pivot moves with the size, so a resize alters the matrix although no value here has
        // changed.
        connect(item, &QQuickItem::widthChanged, this, &Extras::update);
        connect(item, &QQuickItem::heightChanged, this, &Extras::update);
    }

    static Extras* Find(const QQuickItem* item)
    {
        auto transforms = const_cast<QQuickItem*>(item)->transform();
        for (qsizetype i = 0; i < transforms.count(&transforms); ++i) {
            if (auto* extras = dynamic_cast<Extras*>(transforms.at(&transforms, i)))
                return extras;
        }
        return nullptr;
    }

    QQuickItem* item;
    Values values;
};

QPointF MirrorY(QPointF point)
{
    return {point.x(), -point.y()};
}

/// The point at these fractions of the item's size, in its own Qt coordinates.
QPointF PointAt(const QQuickItem* item, QPointF fractions)
{
    return item ? QPointF(item->width() * fractions.x(), item->height() * (1 - fractions.y())) : QPointF();
}

QPointF LocalOrigin(const QQuickItem* item)
{
    return item->parentItem() ? item->parentItem()->transformOriginPoint() : QPointF();
}

QPointF AnchorOrigin(const QQuickItem* item)
{
    return PointAt(item->parentItem(), Pivot(item));
}

// Rotation and scale are left out because they act about this very point and do not move it.
QPointF PivotInParent(const QQuickItem* item)
{
    return item->position() + item->transformOriginPoint() + Extras::Of(item).displacement;
}

/// Moves the item as far as its template allows: a binding is left alone, and anchors pull the item back.
void TrySetCorner(QQuickItem* item, QPointF corner)
{
    // Setting x would remove its binding, and the item would stop following it. Each axis is
    // checked alone, so an item bound in x still moves in y.
    if (!item->bindableX().hasBinding())
        item->setX(corner.x());
    if (!item->bindableY().hasBinding())
        item->setY(corner.y());
}

void SetPivotInParent(QQuickItem* item, QPointF point)
{
    const QPointF corner = point - item->transformOriginPoint();
    TrySetCorner(item, corner);
    // The position is read back after the attempt, and what the item did not follow becomes the
    // displacement. One held at (50, 50) and sent to (80, 10) gets (30, -40); a free one gets (0,
    // 0), which clears an older displacement.
    Extras::Set(item, &Extras::Values::displacement, corner - item->position());
}

/// The outermost item below the window's own, which is the one that is scaled to the window.
const QQuickItem* CanvasOf(const QQuickItem* item)
{
    const QQuickItem* windowItem = item->window() ? item->window()->contentItem() : nullptr;
    while (item->parentItem() && item->parentItem() != windowItem)
        item = item->parentItem();
    return item;
}

/// The sum of the rotations, and the product of the scales, from the item up to the canvas.
struct Pose {
    double rotation = 0;
    QPointF scale{1, 1};
};

Pose WorldPose(const QQuickItem* item)
{
    Pose pose;
    // The canvas is left out, so its fit to the window does not count. A null item gives the
    // neutral pose, which the world setters rely on for an item without a parent.
    for (const QQuickItem* canvas = item ? CanvasOf(item) : nullptr; item != canvas; item = item->parentItem()) {
        const QPointF scale = Scale(item);
        pose.rotation += Rotation(item);
        pose.scale = {pose.scale.x() * scale.x(), pose.scale.y() * scale.y()};
    }
    return pose;
}

void SetWorldScale(QQuickItem* item, QPointF scale)
{
    const QPointF inherited = WorldPose(item->parentItem()).scale;
    // Under a parent scaled to zero no factor gives the wanted scale, so the item keeps its own.
    if (!qFuzzyIsNull(inherited.x()) && !qFuzzyIsNull(inherited.y()))
        SetScale(item, {scale.x() / inherited.x(), scale.y() / inherited.y()});
}

} // namespace

QPointF Pivot(const QQuickItem* item)
{
    // The nine origins are numbered row by row from the top left.
    const auto [row, column] = std::div(item->transformOrigin(), 3);
    // Bottom is 7, which is row 2 and column 1, and so (0.5, 0).
    return {column / 2.0, 1 - row / 2.0};
}

QPointF LocalPosition(const QQuickItem* item)
{
    return MirrorY(PivotInParent(item) - LocalOrigin(item));
}

void SetLocalPosition(QQuickItem* item, QPointF position)
{
    SetPivotInParent(item, LocalOrigin(item) + MirrorY(position));
}

QPointF AnchoredPosition(const QQuickItem* item)
{
    return MirrorY(PivotInParent(item) - AnchorOrigin(item));
}

void SetAnchoredPosition(QQuickItem* item, QPointF position)
{
    SetPivotInParent(item, AnchorOrigin(item) + MirrorY(position));
}

QPointF WorldPosition(const QQuickItem* item)
{
    return ToWorld(item, item->transformOriginPoint());
}

void SetWorldPosition(QQuickItem* item, QPointF position)
{
    if (item->parentItem())
        SetPivotInParent(item, FromWorld(item->parentItem(), position));
}

QRectF WorldBounds(const QQuickItem* item)
{
    const QQuickItem* canvas = CanvasOf(item);
    QRectF bounds = item->mapRectToItem(canvas, QRectF({}, item->size()));
    bounds.moveTop(canvas->height() - bounds.bottom());
    return bounds;
}

QPointF ToWorld(const QQuickItem* item, QPointF point)
{
    const QQuickItem* canvas = CanvasOf(item);
    const QPointF onCanvas = item->mapToItem(canvas, point);
    return {onCanvas.x(), canvas->height() - onCanvas.y()};
}

QPointF FromWorld(const QQuickItem* item, QPointF position)
{
    const QQuickItem* canvas = CanvasOf(item);
    return item->mapFromItem(canvas, {position.x(), canvas->height() - position.y()});
}

QPointF Scale(const QQuickItem* item)
{
    return Extras::Of(item).stretch * item->scale();
}

void SetScale(QQuickItem* item, QPointF scale)
{
    // An even scale goes into the item's own property and any other into the stretch. The unused
    // one is reset to 1, as Scale multiplies the two.
    const bool isUniform = scale.x() == scale.y();
    item->setScale(isUniform ? scale.x() : 1);
    Extras::Set(item, &Extras::Values::stretch, isUniform ? QPointF(1, 1) : scale);
}

void SetScale(QQuickItem* item, double scale)
{
    SetScale(item, {scale, scale});
}

double Rotation(const QQuickItem* item)
{
    return -item->rotation();
}

void SetRotation(QQuickItem* item, double degrees)
{
    item->setRotation(-degrees);
}

double WorldRotation(const QQuickItem* item)
{
    return WorldPose(item).rotation;
}

void SetWorldRotation(QQuickItem* item, double degrees)
{
    SetRotation(item, degrees - WorldPose(item->parentItem()).rotation);
}

QPointF Flip(const QQuickItem* item)
{
    return Extras::Of(item).flip;
}

void SetFlip(QQuickItem* item, QPointF degrees)
{
    Extras::Set(item, &Extras::Values::flip, degrees);
}

void SetSize(QQuickItem* item, QSizeF size)
{
    // The displacement is left out on both sides, since it stays as it is. A 40 by 80 item at
    // (180, 270) with a bottom pivot has it at (200, 350); at 100 by 100 its corner goes to (150,
    // 250).
    const QPointF pivot = item->position() + item->transformOriginPoint();
    item->setSize(size);
    TrySetCorner(item, pivot - item->transformOriginPoint());
}

void SetParent(QQuickItem* item, QQuickItem* parent, Keep keep)
{
    // Both must be read before the parent changes, as they are worked out from the old one.
    const QPointF position = keep == Keep::World ? WorldPosition(item) : AnchoredPosition(item);
    const Pose pose = WorldPose(item);
    item->setParentItem(parent);
    item->setParent(parent);
    // setParentItem does nothing for the parent that the item already has, so the move to the end
    // is made separately.
    SetAsLastSibling(item);
    if (keep == Keep::Local) {
        SetAnchoredPosition(item, position);
        return;
    }
    SetWorldRotation(item, pose.rotation);
    SetWorldScale(item, pose.scale);
    SetWorldPosition(item, position);
}

int SiblingIndex(const QQuickItem* item)
{
    return item->parentItem() ? static_cast<int>(item->parentItem()->childItems().indexOf(item)) : 0;
}

void SetSiblingIndex(QQuickItem* item, int index)
{
    if (!item->parentItem())
        return;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    const int from = SiblingIndex(item);
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Taking the item out shifts those after it, so the direction matters: in A, B, C, moving A to
    // 1 puts it after B, and moving C to 1 puts it before B.
    if (to < from)
        item->stackBefore(siblings[to]);
    else if (to > from)
        item->stackAfter(siblings[to]);
}

void SetAsFirstSibling(QQuickItem* item)
{
    SetSiblingIndex(item, 0);
}

void SetAsLastSibling(QQuickItem* item)
{
    SetSiblingIndex(item, std::numeric_limits<int>::max());
}

} // namespace ostrel::Transform

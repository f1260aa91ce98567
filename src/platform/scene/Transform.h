#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QQuickItem;

/// Places any item the way game code thinks: in design units, with y up and angles anticlockwise in degrees.
/// This is the one place that converts to Qt's y down and clockwise.
///
/// A position is that of the item's pivot, its `transformOrigin` (the centre, unless the template says otherwise):
///  - world:    from the bottom left corner of the canvas;
///  - local:    from the parent's pivot;
///  - anchored: from the point of the parent that matches the item's own pivot. With `transformOrigin: Item.Bottom`,
///              (0, 0) stands on the middle of the parent's bottom edge.
///
/// An item that its template holds by anchors or by bindings of x and y can be moved too. It is then displaced from
/// the place that the template gives it, and goes on following that place.
namespace ostrel::Transform {

/// The pivot as fractions of the size, from (0, 0) at the bottom left to (1, 1) at the top right.
QPointF Pivot(const QQuickItem* item);

QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);
QPointF AnchoredPosition(const QQuickItem* item);
void SetAnchoredPosition(QQuickItem* item, QPointF position);
QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);

/// The upright box around the item in the world. As y is up, its `top()` is the lower edge.
QRectF WorldBounds(const QQuickItem* item);
/// Converts a point in the item's own Qt coordinates, such as that of a pointer event, to the world, and back.
QPointF ToWorld(const QQuickItem* item, QPointF point);
QPointF FromWorld(const QQuickItem* item, QPointF position);

/// The scale along the item's own two axes.
QPointF Scale(const QQuickItem* item);
void SetScale(QQuickItem* item, QPointF scale);
void SetScale(QQuickItem* item, double scale);

double Rotation(const QQuickItem* item);
void SetRotation(QQuickItem* item, double degrees);
double WorldRotation(const QQuickItem* item);
void SetWorldRotation(QQuickItem* item, double degrees);

/// The turn about the item's own horizontal (x) and vertical (y) axis. A card is edge-on at (0, 90).
QPointF Flip(const QQuickItem* item);
void SetFlip(QQuickItem* item, QPointF degrees);

/// Resizes around the pivot.
void SetSize(QQuickItem* item, QSizeF size);

enum class Keep {
    World, ///< Position, rotation and scale on the screen stay.
    Local, ///< The anchored position, and the item's own rotation and scale, stay.
};
/// Makes the item the last child of `parent`, which also takes over its memory.
void SetParent(QQuickItem* item, QQuickItem* parent, Keep keep = Keep::World);

/// The place among the parent's children; later ones are drawn on top.
int SiblingIndex(const QQuickItem* item);
void SetSiblingIndex(QQuickItem* item, int index);
void SetAsFirstSibling(QQuickItem* item);
void SetAsLastSibling(QQuickItem* item);

} // namespace ostrel::Transform

#pragma once

class QQuickItem;

namespace ostrel {

/// Each moves one edge of an anchored item to that distance inside its anchor, and leaves the other edges.
inline namespace MVK_RectExtensions {

void SetLeft(QQuickItem* rect, double left);
void SetRight(QQuickItem* rect, double right);
void SetTop(QQuickItem* rect, double top);
void SetBottom(QQuickItem* rect, double bottom);

} // namespace MVK_RectExtensions

} // namespace ostrel

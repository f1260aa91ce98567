#include "core/extensions/MVK_RectExtensions.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace ostrel {

void MVK_RectExtensions::SetLeft(QQuickItem* rect, double left)
{
    QQmlProperty::write(rect, "anchors.leftMargin", left);
}

void MVK_RectExtensions::SetRight(QQuickItem* rect, double right)
{
    QQmlProperty::write(rect, "anchors.rightMargin", right);
}

void MVK_RectExtensions::SetTop(QQuickItem* rect, double top)
{
    QQmlProperty::write(rect, "anchors.topMargin", top);
}

void MVK_RectExtensions::SetBottom(QQuickItem* rect, double bottom)
{
    QQmlProperty::write(rect, "anchors.bottomMargin", bottom);
}

} // namespace ostrel

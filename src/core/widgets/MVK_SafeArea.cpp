/*
 * Fits the item into the part of its parent that matches the screen's safe area. The area is kept
 * as a share of the screen, so a change of the parent's size needs only `FitParent`.
 */
#include "core/widgets/MVK_SafeArea.h"

#include "core/logging/MVK_Debug.h"
#include "platform/scene/Stage.h"

namespace ostrel {

void MVK_SafeArea::Refresh()
{
    const Screen& screen = Stage::Get();
    if (screen.SafeArea() == lastSafeArea && screen.Size() == lastScreenSize)
        return;
    // Stored first, because `ApplySafeArea` divides by it.
    lastScreenSize = screen.Size();
    ApplySafeArea(screen.SafeArea());
}

void MVK_SafeArea::OnCreate()
{
    connect(parentItem(), &QQuickItem::widthChanged, this, &MVK_SafeArea::FitParent);
    connect(parentItem(), &QQuickItem::heightChanged, this, &MVK_SafeArea::FitParent);
    SetUpdating(true);
    Refresh();
}

void MVK_SafeArea::ApplySafeArea(QRectF area)
{
    // Kept as the screen gave it, before the axes are widened below, or `Refresh` would see a
    // change every time.
    lastSafeArea = area;
    const double screenWidth = lastScreenSize.width();
    const double screenHeight = lastScreenSize.height();
    if (!ConformX)
        area = {0, area.y(), screenWidth, area.height()};
    if (!ConformY)
        area = {area.x(), 0, area.width(), screenHeight};
    share = QTransform::fromScale(1 / screenWidth, 1 / screenHeight).mapRect(area);
    FitParent();

    if (!Logging)
        return;
    QString line = "<MVK_SafeArea/ApplySafeArea> New safe area applied to " + objectName() + ": ";
    line += QString::asprintf("x=%g, y=%g, w=%g, h=%g on full extents w=%g, h=%g", area.x(), area.y(), area.width(),
                              area.height(), screenWidth, screenHeight);
    MVK_Debug::Log(line);
}

void MVK_SafeArea::FitParent()
{
    const QSizeF room = parentItem()->size();
    // The area's y counts from the bottom, the item's from the top: a share that starts at 0.05
    // and is 0.85 high puts the item at 0.10 of the parent's height.
    setPosition({share.x() * room.width(), (1 - share.y() - share.height()) * room.height()});
    setSize({share.width() * room.width(), share.height() * room.height()});
}

} // namespace ostrel

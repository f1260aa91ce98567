#include "games/common/drag/DropTarget.h"

#include "games/common/drag/DragTable.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {

DropTarget::DropTarget(QQuickItem* parent)
    : QQuickItem(parent)
{
}

DropTarget::~DropTarget()
{
    if (DragTable* table = DragTable::Of(this))
        table->Unregister(this);
}

bool DropTarget::IsUnder(QPointF worldPoint) const
{
    return isVisible() && isEnabled() && Transform::WorldBounds(this).contains(worldPoint);
}

void DropTarget::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Leaving a scene or a parent joins nothing: the table may be half destroyed by then.
    if ((change == ItemSceneChange && data.window) || (change == ItemParentHasChanged && data.item))
        Join();
}

void DropTarget::Join()
{
    if (DragTable* table = DragTable::Of(this))
        table->Register(this);
}

} // namespace ostrel::games

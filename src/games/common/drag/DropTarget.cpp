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
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        Join();
}

void DropTarget::Join()
{
    if (DragTable* table = DragTable::Of(this))
        table->Register(this);
}

} // namespace ostrel::games

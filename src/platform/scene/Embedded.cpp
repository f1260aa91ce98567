/*
 * Once QML has set the name and settings, builds the named template inside this item and follows
 * its implicit size from then on.
 */
#include "platform/scene/Embedded.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/signals/Log.h"

namespace ostrel {

void Embedded::componentComplete()
{
    QQuickItem::componentComplete();
    // Only built here: it comes to life with the template around it.
    Log::Contain("Embedded/componentComplete", [this] {
        QQuickItem* item = Templates::Build(Stage::Get().GetTemplates().Get(name), this, settings);
        const auto adoptSize = [this, item] { setImplicitSize(item->implicitWidth(), item->implicitHeight()); };
        connect(item, &QQuickItem::implicitWidthChanged, this, adoptSize);
        connect(item, &QQuickItem::implicitHeightChanged, this, adoptSize);
        // The signals tell only of later changes, so the size it already has is taken here.
        adoptSize();
        FillParent(item);
    });
}

} // namespace ostrel

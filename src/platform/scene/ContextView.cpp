#include "platform/scene/ContextView.h"

#include "platform/injection/Context.h"

namespace ostrel {

ContextView::ContextView(QQuickItem* parent)
    : SceneObject(parent)
{
}

ContextView::~ContextView()
{
    // The views below go before the services that they may still use.
    qDeleteAll(findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

Context* ContextView::Join(Context* enclosing)
{
    SceneObject::Join(enclosing);
    ownContext = CreateContext(GetInjector());
    SceneObject::Join(ownContext.get());
    ownContext->Start();
    return ownContext.get();
}

void ContextView::Retire()
{
    SceneObject::Retire();
    if (ownContext)
        ownContext->commandBinder.End();
}

} // namespace ostrel

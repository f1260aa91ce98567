#include "app/MVK_AppContext.h"

namespace ostrel::app {

MVK_AppContext::MVK_AppContext(std::shared_ptr<Injector> parent, QList<Ref<services::MVK_Binder>> binders)
    : Context(std::move(parent))
    , binders(std::move(binders))
{
}

void MVK_AppContext::SetUpBindings()
{
    for (const auto& binder : std::as_const(binders)) {
        // Ahead of the other views, so that its phases can use the signal sets that are bound by then.
        binder->SetInjector(injector);
        binder->BindModels(*injector);
        binder->BindViews(mediationBinder);
        binder->BindServices(*injector);
        binder->BindSignals(*injector);
        binder->BindCommands(commandBinder);
    }
}

} // namespace ostrel::app

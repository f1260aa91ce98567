#pragma once

#include "platform/injection/Context.h"
#include "services/MVK_Binder.h"

namespace ostrel::app {

/// The application's context: the bindings of every module, binder after binder.
class MVK_AppContext : public Context {
public:
    MVK_AppContext(std::shared_ptr<Injector> parent, QList<Ref<services::MVK_Binder>> binders);

protected:
    void SetUpBindings() override;

private:
    QList<Ref<services::MVK_Binder>> binders;
};

} // namespace ostrel::app

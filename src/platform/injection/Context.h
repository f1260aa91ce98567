#pragma once

#include "platform/injection/CommandBinder.h"
#include "platform/injection/Injector.h"
#include "platform/injection/MediationBinder.h"

namespace ostrel {

/// The bindings of one scene. It sees its parent's cross-context bindings, and its own end with it.
class Context {
public:
    explicit Context(std::shared_ptr<Injector> parent)
        : injector(std::make_shared<Injector>(std::move(parent)))
        , commandBinder(injector)
    {
    }
    virtual ~Context()
    {
        commandBinder.End();
        injector->Clear();
    }

    void Start()
    {
        SetUpBindings();
        Launch();
    }

    const std::shared_ptr<Injector> injector;
    MediationBinder mediationBinder;
    CommandBinder commandBinder;

protected:
    virtual void SetUpBindings() = 0;
    virtual void Launch() { }
};

} // namespace ostrel

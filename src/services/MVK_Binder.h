#pragma once

#include "core/views/MVK_EventView.h"

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::services {

/// What a module adds to the application's context, in five phases that run in this order. This class holds the core's
/// own bindings; every other module's binder overrides all five, and may use what earlier binders have bound.
class MVK_Binder : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void BindModels(Injector& injector);
    virtual void BindViews(MediationBinder& mediation);
    virtual void BindServices(Injector& injector);
    virtual void BindSignals(Injector& injector);
    virtual void BindCommands(CommandBinder& commands);
};

} // namespace ostrel::services

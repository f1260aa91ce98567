/*
 * Hooks the game into the application's context by overriding the base binder's steps for models,
 * views, signals and commands; the services step is empty, so this class binds none.
 */
#pragma once

#include "services/MVK_Binder.h"

namespace ostrel::tresko {

class TRO_GameSignals;

/// What Tresko adds to the application's context.
class TRO_Binder : public services::MVK_Binder {
    Q_OBJECT
    QML_ELEMENT

public:
    void BindModels(Injector& injector) override;
    void BindViews(MediationBinder& mediation) override;
    void BindServices(Injector&) override { }
    void BindSignals(Injector& injector) override;
    void BindCommands(CommandBinder& commands) override;

protected:
    void OnStart() override;

private:
    Inject<TRO_GameSignals> gameSignals{this};
};

} // namespace ostrel::tresko

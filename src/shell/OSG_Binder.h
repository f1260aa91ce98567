/*
 * Adds the shell's views and commands to what MVK_Binder sets up, and overrides the other binding
 * steps to do nothing.
 */
#pragma once

#include "services/MVK_Binder.h"

namespace ostrel::shell {

class OSG_Binder : public services::MVK_Binder {
    Q_OBJECT
    QML_ELEMENT

public:
    void BindModels(Injector&) override { }
    void BindViews(MediationBinder& mediation) override;
    void BindServices(Injector&) override { }
    void BindSignals(Injector&) override { }
    void BindCommands(CommandBinder& commands) override;

protected:
    void OnStart() override;
};

} // namespace ostrel::shell

/*
 * Plugs the mega tournament into the application's context by overriding the binder's hooks for
 * models, views, signals and commands, while holding the connection of its game.
 */
#pragma once

#include "games/common/connection/GameConnection.h"
#include "games/megatournament/MT_Constants.h"
#include "services/MVK_Binder.h"

namespace ostrel::megatournament {

class MT_GameSignals;

/// What the mega tournament adds to the application's context.
class MT_Binder : public services::MVK_Binder {
    Q_OBJECT
    QML_ELEMENT

public:
    void BindModels(Injector& injector) override;
    void BindViews(MediationBinder& mediation) override;
    // Left empty, so this step adds nothing to the injector.
    void BindServices(Injector&) override { }
    void BindSignals(Injector& injector) override;
    void BindCommands(CommandBinder& commands) override;

protected:
    void OnStart() override;

private:
    Inject<MT_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MT_GameId};
};

} // namespace ostrel::megatournament

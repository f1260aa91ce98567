/*
 * Declares the binder that adds the game to the application's context and holds its connection,
 * which is tied to this game's ID.
 */
#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "services/MVK_Binder.h"

namespace ostrel::snakesandladders {

// A forward declaration keeps the signals header out of here; code that uses the members must
// include it.
class SNL_GameSignals;

/// What Snakes and Ladders adds to the application's context.
class SNL_Binder : public services::MVK_Binder {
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
    Inject<SNL_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MVK_GameIDs::SNAKES_AND_LADDERS};
};

} // namespace ostrel::snakesandladders

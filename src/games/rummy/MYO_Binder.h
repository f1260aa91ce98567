/*
 * Declares the binder that enters Rummy's parts into the application's context and holds the
 * game's connection.
 */
#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "services/MVK_Binder.h"

namespace ostrel::rummy {

class MYO_GameSignals;

/// What Rummy adds to the application's context.
class MYO_Binder : public services::MVK_Binder {
    Q_OBJECT
    QML_ELEMENT

public:
    void BindModels(Injector& injector) override;
    void BindViews(MediationBinder& mediation) override;
    // Rummy brings no services of its own, so this stays empty.
    void BindServices(Injector&) override { }
    void BindSignals(Injector& injector) override;
    void BindCommands(CommandBinder& commands) override;

protected:
    void OnStart() override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
    // Tied to Rummy's game id; OnStart reaches the socket through it.
    games::GameConnection connection{this, MVK_GameIDs::RUMMY};
};

} // namespace ostrel::rummy

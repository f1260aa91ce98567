/*
 * Declares the binder that the application's context calls to register Hand Cricket, together with
 * the signals and connection it needs.
 */
#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "services/MVK_Binder.h"

namespace ostrel::handcricket {

class HC_GameSignals;

/// What Hand Cricket adds to the application's context.
class HC_Binder : public services::MVK_Binder {
    Q_OBJECT
    QML_ELEMENT

public:
    void BindModels(Injector& injector) override;
    void BindViews(MediationBinder& mediation) override;
    // Nothing to bind here: the game adds no services of its own.
    void BindServices(Injector&) override { }
    void BindSignals(Injector& injector) override;
    void BindCommands(CommandBinder& commands) override;

protected:
    void OnStart() override;

private:
    Inject<HC_GameSignals> gameSignals{this};
    // Tied to this game's id; OnStart reaches the socket through it.
    games::GameConnection connection{this, MVK_GameIDs::HAND_CRICKET};
};

} // namespace ostrel::handcricket

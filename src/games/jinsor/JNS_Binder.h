#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "services/MVK_Binder.h"

namespace ostrel::jinsor {

class JNS_GameSignals;

/// What Jinsor adds to the application's context.
class JNS_Binder : public services::MVK_Binder {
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
    /// The round's events, each handed on by its signal.
    QList<std::pair<QString, Signal<MVK_SocketVo>*>> Relays() const;

    Inject<JNS_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MVK_GameIDs::JINSOR};
};

} // namespace ostrel::jinsor

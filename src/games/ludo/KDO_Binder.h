#pragma once

#include "games/ludo/match/protocol/KDO_Connection.h"
#include "services/MVK_Binder.h"

namespace ostrel::ludo {

class KDO_GameSignals;

/// What Ludo adds to the application's context. The match's scene has a context of its own, KDO_GameContext.
class KDO_Binder : public services::MVK_Binder {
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
    /// The events of the connection that are handed on as they are, each with its signal.
    QList<std::pair<QString, Signal<MVK_SocketVo>*>> Relays() const;

    Inject<KDO_GameSignals> gameSignals{this};
    KDO_Connection connection{this};
};

} // namespace ostrel::ludo

#pragma once

#include "services/MVK_Binder.h"

namespace ostrel {
struct MVK_SocketVo;
}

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
    void OnConnected(const MVK_SocketVo& socket);
    void OnDisconnected(const MVK_SocketVo& socket);
    /// The events of the connection that are handed on as they are, each with its signal.
    QList<std::pair<QString, Signal<MVK_SocketVo>*>> Relays() const;

    Inject<KDO_GameSignals> gameSignals{this};
};

} // namespace ostrel::ludo

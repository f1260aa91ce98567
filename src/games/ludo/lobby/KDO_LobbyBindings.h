#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// The lobby, with its rows of tables.
namespace KDO_LobbyBindings {
void BindViews(MediationBinder& mediation);
} // namespace KDO_LobbyBindings

} // namespace ostrel::ludo

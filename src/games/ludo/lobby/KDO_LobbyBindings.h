#pragma once

namespace ostrel {
class CommandBinder;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// KDO_Binder's share for the way from the lobby through the search to the result.
namespace KDO_LobbyBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_LobbyBindings

} // namespace ostrel::ludo

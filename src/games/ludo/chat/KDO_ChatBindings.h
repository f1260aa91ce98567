#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// For the match's context: the chat table, bar, messages and emoji, and their commands.
namespace KDO_ChatBindings {
void BindModels(Injector& injector);
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_ChatBindings

} // namespace ostrel::ludo

#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// The way from a join to a table: the waiting screen, and the searches of others.
namespace KDO_SearchBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_SearchBindings

} // namespace ostrel::ludo

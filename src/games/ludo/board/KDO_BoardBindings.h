#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// For the match's context: the board, its cells and pawns, the seats and the input.
namespace KDO_BoardBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_BoardBindings

} // namespace ostrel::ludo

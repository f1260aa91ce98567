#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// The tournaments' share of KDO_Binder.
namespace KDO_TournamentBindings {
void BindModels(Injector& injector);
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_TournamentBindings

} // namespace ostrel::ludo

#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

// Each feature folder binds its own models, views and commands, and the two roots call them: KDO_Binder for the
// application's context, KDO_GameContext for the match's.

/// The lobby, with its rows of tables.
namespace KDO_LobbyBindings {
void BindViews(MediationBinder& mediation);
} // namespace KDO_LobbyBindings

/// The lobby's footer.
namespace KDO_FooterBindings {
void BindViews(MediationBinder& mediation);
} // namespace KDO_FooterBindings

/// The way from a join to a table: the waiting screen, and the searches of others.
namespace KDO_SearchBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_SearchBindings

/// The bar above the match, its settings and its bug report.
namespace KDO_HudBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_HudBindings

/// The screens that end a match.
namespace KDO_ResultsBindings {
void BindViews(MediationBinder& mediation);
} // namespace KDO_ResultsBindings

/// The tournaments' share of KDO_Binder.
namespace KDO_TournamentBindings {
void BindModels(Injector& injector);
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_TournamentBindings

/// For the match's context: the board, its cells and pawns, the seats and the input.
namespace KDO_BoardBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_BoardBindings

/// For the match's context: the chat table, bar, messages and emoji, and their commands.
namespace KDO_ChatBindings {
void BindModels(Injector& injector);
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_ChatBindings

} // namespace ostrel::ludo

#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// The bar above the match, its settings and its bug report.
namespace KDO_HudBindings {
void BindViews(MediationBinder& mediation);
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);
} // namespace KDO_HudBindings

} // namespace ostrel::ludo

#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// The screens that end a match.
namespace KDO_ResultsBindings {
void BindViews(MediationBinder& mediation);
} // namespace KDO_ResultsBindings

} // namespace ostrel::ludo

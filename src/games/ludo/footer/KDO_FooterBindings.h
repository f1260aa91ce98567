#pragma once

namespace ostrel {
class CommandBinder;
class Injector;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// The lobby's footer.
namespace KDO_FooterBindings {
void BindViews(MediationBinder& mediation);
} // namespace KDO_FooterBindings

} // namespace ostrel::ludo

/*
 * Pairs the Ludo lobby screen, and each table row of its list, with the mediator that handles its
 * signals.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/lobby/KDO_LobbyScreenMediator.h"
#include "games/ludo/lobby/KDO_LobbyTableCellMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_LobbyBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_LobbyScreenView, KDO_LobbyScreenMediator>();
    mediation.Bind<KDO_LobbyTableCellView, KDO_LobbyTableCellMediator>();
}

} // namespace ostrel::ludo

/*
 * Pairs each result view with its mediator, so that the winner and the lost screen get their own
 * behaviour.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/results/KDO_ResultScreenMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_ResultsBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_WinnerScreenView, KDO_WinnerScreenMediator>();
    mediation.Bind<KDO_LostScreenView, KDO_LostScreenMediator>();
}

} // namespace ostrel::ludo

/*
 * Binds the footer view to the mediator that handles its clicks.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/footer/KDO_FooterMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_FooterBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_FooterView, KDO_FooterMediator>();
}

} // namespace ostrel::ludo

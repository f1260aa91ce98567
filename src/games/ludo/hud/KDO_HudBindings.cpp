/*
 * Pairs the gameplay screen with its mediator and ties the SendReport signal to
 * KDO_SendReportCommand, so dispatching that signal is what sends a report.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/hud/KDO_GameplayScreenMediator.h"
#include "games/ludo/hud/KDO_SendReportCommand.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_HudBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_GameplayScreenView, KDO_GameplayScreenMediator>();
}

void KDO_HudBindings::BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    commands.Bind<KDO_SendReportCommand>(gameSignals.SendReport);
}

} // namespace ostrel::ludo

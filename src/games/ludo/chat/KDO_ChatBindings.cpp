/*
 * Wires chat into the match's context in three parts: one shared chat table behind the common
 * ChatTable type, a mediator for each view, and a command for each chat signal. Requests and
 * deliveries have separate signals, so what the player sends and what arrives run through
 * different commands.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/chat/KDO_ChatCommands.h"
#include "games/ludo/chat/KDO_ChatMediators.h"
#include "games/ludo/chat/KDO_ChatTable.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_ChatBindings::BindModels(Injector& injector)
{
    injector.BindSingleton<games::ChatTable, KDO_ChatTable>();
}

void KDO_ChatBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_ChatBar, KDO_ChatBarMediator>();
    mediation.Bind<KDO_MessageView, MessageMediator>();
    mediation.Bind<KDO_EmojiView, KDO_EmojiMediator>();
}

void KDO_ChatBindings::BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    commands.Bind<KDO_MessageReqCommand>(gameSignals.SendMessgae);
    commands.Bind<KDO_DeliveredMessageCommand>(gameSignals.DeliveredMessgae);
    commands.Bind<KDO_EmojiReqCommand>(gameSignals.SendEmoji);
    commands.Bind<KDO_DeliveredEmojiCommand>(gameSignals.DeliveredEmoji);
}

} // namespace ostrel::ludo

#include "games/ludo/board/KDO_BoardBindings.h"

#include "games/ludo/board/KDO_GameInputMediator.h"
#include "games/ludo/board/KDO_PlacementCommands.h"
#include "games/ludo/chat/KDO_ChatCommands.h"
#include "games/ludo/chat/KDO_ChatMediators.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/protocol/KDO_ChatRecords.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void BindBoardViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_Player, KDO_PlayerMediator>();
    mediation.Bind<KDO_Cell, KDO_CellMediator>();
    mediation.Bind<KDO_BoardView, KDO_BoardMediator>();
    mediation.Bind<KDO_PlayerSeat, KDO_PlayerSeatMediator>();
    mediation.Bind<KDO_GameInput, KDO_GameInputMediator>();
    mediation.Bind<KDO_ChatBar, KDO_ChatBarMediator>();
    mediation.Bind<KDO_MessageView, MessageMediator>();
    mediation.Bind<KDO_EmojiView, KDO_EmojiMediator>();
}

void BindBoardCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    commands.Bind<KDO_RefreshCellCommand>(gameSignals.RefreshCell);
    commands.Bind<KDO_SetPlayerStartCellCommand>(gameSignals.SetPlayersStartCell);
    commands.Bind<KDO_SetPawnToCellCommand>(gameSignals.SetPawnStartCell);
    commands.Bind<KDO_MessageReqCommand>(gameSignals.SendMessgae);
    commands.Bind<KDO_DeliveredMessageCommand>(gameSignals.DeliveredMessgae);
    commands.Bind<KDO_EmojiReqCommand>(gameSignals.SendEmoji);
    commands.Bind<KDO_DeliveredEmojiCommand>(gameSignals.DeliveredEmoji);
}

} // namespace ostrel::ludo

#include "games/ludo/match/scene/KDO_GameContext.h"

#include "games/ludo/match/KDO_Requests.h"
#include "games/ludo/match/ending/KDO_ResultCommands.h"
#include "games/ludo/match/queue/KDO_GameManagerMediator.h"

namespace ostrel::ludo {

void KDO_GameContext::SetUpBindings()
{
    BindViews();
    BindCommands();
}

void KDO_GameContext::BindViews()
{
    mediationBinder.Bind<KDO_GameManager, KDO_GameManagerMediator>();
}

void KDO_GameContext::BindCommands()
{
    auto& game = injector->Get<KDO_GameSignals>();
    commandBinder.Bind<KDO_RollDiceReqCommand>(game.SendRollDice);
    commandBinder.Bind<KDO_MovePawnReqCommand>(game.SendMovePawn);
    commandBinder.Bind<KDO_SkipTurnReqCommand>(game.SendSkipTurn);
    commandBinder.Bind<KDO_LeaveTableReqCommand>(game.SendLeaveTable);
    commandBinder.Bind<KDO_ChangeTableCommand>(game.ChangeTable);
    commandBinder.Bind<KDO_GameCompletedCommand>(game.GameCompleted);
}

} // namespace ostrel::ludo

/*
 * Connects the shared turn rules of TurnInputMediator to Ludo's match. OnRegister subscribes
 * handlers to the match's signals, the overrides hand the base this game's models and table id,
 * and the base's send calls become signal dispatches.
 */
#include "games/ludo/board/KDO_GameInputMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::ludo {

void KDO_GameInputMediator::OnRegister()
{
    TurnInputMediator::OnRegister();
    Listen(gameSignals->TableReady, &KDO_GameInputMediator::OnTableReady);
    Listen(gameSignals->OnSyncTable, &KDO_GameInputMediator::OnTableReady);
    Listen(gameSignals->Next, &KDO_GameInputMediator::OnNext);
    Listen(gameSignals->SetCanMovePawns, &KDO_GameInputMediator::OnCanMovePawns);
    Listen(gameSignals->GameplayEventReceived, &KDO_GameInputMediator::OnAnyGameEventReceived);
    // This mediator's own SendRollDice and SendMovePawn dispatch these two signals, so sending a
    // roll or a move is itself what marks the turn as answered.
    Listen(gameSignals->SendRollDice, &KDO_GameInputMediator::OnTurnAnswered);
    Listen(gameSignals->SendMovePawn, &KDO_GameInputMediator::OnTurnAnswered);
    Listen(gameSignals->SetGameMode, view.Get(), &games::BoardInput::IsModeChanged);
}

games::GameplayModel& KDO_GameInputMediator::Gameplay() const
{
    return *gameplayModel;
}

games::BoardRegistry& KDO_GameInputMediator::Board() const
{
    return *boardModel;
}

QString KDO_GameInputMediator::TableId() const
{
    return gameplayModel->TableId();
}

// This player's turn starts the skip countdown with the span between the server's clock and the
// turn's timeout. Another player's turn drops the kept tap, stops the countdown and closes the
// skip question, so that nothing left over from the own turn acts in a turn that is not this
// player's.
void KDO_GameInputMediator::OnNext(const KDO_NextResVo& next)
{
    if (next.player == gameplayModel->MyPlayerId()) {
        view->StartSkipCountdown(appModel->ServerTime.GetTimeSpan(next.timeout));
    } else {
        ForgetKeptTap();
        view->StopSkipCountdown();
        CloseSkipConfirmation();
    }
}

void KDO_GameInputMediator::SendRollDice()
{
    gameSignals->SendRollDice.Dispatch();
}

void KDO_GameInputMediator::SendMovePawn(const QString& pawnId, int dice)
{
    KDO_MovePawnReqVo request;
    request.pawn = pawnId;
    request.dice = dice;
    gameSignals->SendMovePawn.Dispatch(request);
}

void KDO_GameInputMediator::SendSkipTurn()
{
    gameSignals->SendSkipTurn.Dispatch(gameplayModel->MyPlayerId());
}

} // namespace ostrel::ludo

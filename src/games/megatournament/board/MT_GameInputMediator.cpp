/*
 * Joins the shared turn rules to this game's signals and models. Signals about the table, the turn
 * and movable pawns drive the inherited handlers, and the three Send methods turn the player's
 * choices into signals of this game.
 */
#include "games/megatournament/board/MT_GameInputMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "games/megatournament/MT_GameSignals.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::megatournament {

void MT_GameInputMediator::OnRegister()
{
    TurnInputMediator::OnRegister();
    Listen(gameSignals->TableReady, &MT_GameInputMediator::OnTableReady);
    // A reconnection's board state takes the same path as a table that has just become ready.
    Listen(gameSignals->OnSyncTable, &MT_GameInputMediator::OnTableReady);
    Listen(gameSignals->Next, &MT_GameInputMediator::OnNext);
    Listen(gameSignals->SetCanMovePawns, &MT_GameInputMediator::OnCanMovePawns);
    Listen(gameSignals->GameplayEventReceived, &MT_GameInputMediator::OnAnyGameEventReceived);
    // The Send methods below dispatch these same signals, so a roll or move sent from here also
    // comes back as the turn's answer.
    Listen(gameSignals->SendRollDice, &MT_GameInputMediator::OnTurnAnswered);
    Listen(gameSignals->SendMovePawn, &MT_GameInputMediator::OnTurnAnswered);
    Listen(gameSignals->FreshTurnStarted, [this] { boardModel->CloseDiceChooser(); });
    Listen(gameSignals->SetGameMode, view.Get(), &games::BoardInput::IsModeChanged);
}

void MT_GameInputMediator::OnNext(const MT_NextResVo& next)
{
    // The timeout is converted through the server's clock before it becomes the length of the
    // countdown.
    view->StartSkipCountdown(appModel->ServerTime.GetTimeSpan(next.timeout));
}

void MT_GameInputMediator::SendRollDice()
{
    gameSignals->SendRollDice.Dispatch();
}

void MT_GameInputMediator::SendMovePawn(const QString& pawnId, int dice)
{
    MT_MovePawnReqVo request;
    request.pawn = pawnId;
    request.dice = dice;
    gameSignals->SendMovePawn.Dispatch(request);
}

void MT_GameInputMediator::SendSkipTurn()
{
    gameSignals->SendSkipTurn.Dispatch(gameplayModel->MyPlayerId());
}

} // namespace ostrel::megatournament

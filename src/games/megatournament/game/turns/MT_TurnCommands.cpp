/*
 * Applies the queued answers to the board, one command for each signal that the gate dispatches.
 * Each works on the player whose turn it is and ends with a release, which lets the queue go on
 * through ResCommandCompleted. "Next" does its work in one call, while rolls and moves stay
 * retained for their animation. A reconnection finishes whichever is still retained.
 */
#include "games/megatournament/game/turns/MT_TurnCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::megatournament {

void MT_QueuedEventCommand::Execute()
{
    QueuedEventCommand::Execute();
    // An animation that went on after a reconnection would overwrite the newer state.
    Listen(gameSignals->GameplayEventReceived, [this] {
        // A command that has already been released has reported its end, and must not report it a
        // second time.
        if (IsRetained())
            Finish();
    });
}

// Every way out releases the command, the failures too, or the events behind it would go on
// waiting.
void MT_NextResCommand::Execute()
{
    MT_QueuedEventCommand::Execute();
    const auto next = MVK_SignalDataParser::Parse<MT_NextResVo>(data, 0);
    MVK_Debug::Log("Next Res Command and data is " + next.ToJson());
    // The queue has dropped other tables' already; a table that changed while this one waited is passed over, and the
    // queue goes on.
    if (gameplayModel->CurrentTable && next.tableId != TableId()) {
        MVK_Debug::LogError("next event received from different game, call change table");
        Release();
        return;
    }
    // The timeout is turned into the time left by the server's clock when the event is applied, so
    // time spent in the queue is already taken off.
    const double remaining = appModel->ServerTime.GetTimeSpan(next.timeout);
    MVK_Debug::LogFormat("PL1 turn, Action: {0}, Timeout: {1}, {2}", next.action, remaining, next.ToJson());
    MT_Player* player = boardModel->FindPlayer(gameplayModel->MyPlayerId());
    if (!player) {
        LogError("Execute", "The player '{0}' has no place on the board", gameplayModel->MyPlayerId());
        Release();
        return;
    }
    player->SetPlayerLives(next.lives);

    const MT_GameState state = games::ToTurnState(next.action);
    // An absent list becomes an empty one, so the calls below need no check; the optional itself
    // is still tested for the log.
    const auto canMovePawns = next.canMovePawns.value_or(QList<MT_CanMovePawnsVo>());
    if (state == MT_GameState::rollDice) {
        // A roll that continues the same turn skips this block, so the dice rolled earlier in the
        // turn are kept.
        if (next.isNewTurn) {
            audioService->Vibrate();
            gameplayModel->ClearRolledDices();
            gameSignals->FreshTurnStarted.Dispatch();
            player->OffOccuredDice();
            if (player->Seat)
                player->Seat->EndTimer();
        }
        player->EnableTurnEffect();
        player->DisablePawnsHighlightEffect();
        player->ChangeTimerImage(false);
    } else if (state == MT_GameState::movePawn) {
        player->DisableTurnEffect();
        player->EnablePawnsHighlightEffect(canMovePawns);
        player->ChangeTimerImage(true);
    }
    // Started for an unexpected action as well, which gets the lives, the timer and the turn but
    // leaves the game state as it was.
    player->StartTimer(remaining);

    // MT_RollDiceResCommand finds its player by TurnOf(), so the turn has to be set before a roll
    // is applied.
    gameplayModel->SetTurn(gameplayModel->MyPlayerId());
    if (state == MT_GameState::movePawn) {
        gameplayModel->UpdateState(state);
        if (!next.canMovePawns) {
            LogError("Execute", "Username: {0} TableId: {1} Received movePawn action with empty canMovePawns",
                     appModel->Profile.username, TableId());
        }
        gameSignals->SetCanMovePawns.Dispatch(canMovePawns);
    } else if (state == MT_GameState::rollDice) {
        gameplayModel->UpdateState(state);
        // No pawn may move before the roll; the input then asks for it.
        gameSignals->SetCanMovePawns.Dispatch({});
    } else {
        LogError("Execute", "Unexpected action: {0}", next.action);
    }
    Release();
}

void MT_RollDiceResCommand::Execute()
{
    MT_QueuedEventCommand::Execute();
    MVK_Debug::Log("Roll Dice Res Command");
    const auto roll = MVK_SignalDataParser::Parse<MT_RollDiceResVo>(data, 0);
    const double speed = ReadSpeed("Roll dice");
    MT_Player* player = boardModel->FindPlayer(gameplayModel->TurnOf());
    // Checked before the animation starts: without a player or a valid face there is nothing to
    // show, and the release lets the next event through.
    if (!player || !games::Die::IsFace(roll.dice)) {
        LogError("Execute", "Cannot show '{0}' in the turn of '{1}'", roll.ToJson(), gameplayModel->TurnOf());
        Release();
        return;
    }
    MVK_Debug::LogFormat("<RollDiceResCommand/Execute> rollDiceResVo: {0}, queueSize: {1}, animationSpeed: {2}, "
                         "gameplayModel.TurnOf: {3}, player.KDO_PlayerId: {4}, gameplayModel.MyPlayerId: {5}",
                         roll.ToJson(), MVK_SignalDataParser::Parse<int>(data, 1), speed, gameplayModel->TurnOf(),
                         player->PlayerId, gameplayModel->MyPlayerId());
    // Execute returns while the routine runs; the release at the routine's end is what completes
    // the event.
    StartRoutine(TryToCompleteAnimation(*player, roll.dice, speed));
}

// The die and the speed are copied into the routine, but the player is a reference and must
// outlive the roll.
Routine MT_RollDiceResCommand::TryToCompleteAnimation(MT_Player& player, int dice, double speed)
{
    MVK_Debug::LogFormat("<RollDiceResCommand/TryToCompleteAnimation> dice: {0}, speed: {1}", dice, speed);
    // Every die of this game is the player's own, and held.
    co_await games::RollDice(player, dice, speed, true, *gameplayModel, *audioService);
    MVK_Debug::LogFormat("{0} rolled {1}", gameplayModel->TurnOf(), dice);
    Release();
}

void MT_MovePawnResCommand::Execute()
{
    MT_QueuedEventCommand::Execute();
    MVK_Debug::Log("Move Pawn Res Command");
    // Kept in a member, because the BeforeMove hook reads it after Execute has returned.
    movePawnResVo = MVK_SignalDataParser::Parse<MT_MovePawnResVo>(data, 0);
    // The routines are stopped before the release, so that no step of the move runs on for a
    // finished command.
    Listen(gameSignals->CloseGame, [this](const std::optional<MT_GameCompletedResVo>&) {
        // The board goes with the scene: nothing is placed.
        StopAllRoutines();
        Release();
    });
    QList<games::PawnMove> pawns;
    for (const MT_MovePawnVo& move : std::as_const(movePawnResVo.movedPawns))
        pawns.append({move.pawn, move.position, move.usedDice});
    games::PawnMoves& moves = MakeMoves(std::move(pawns));
    // Matches pawn and position together, as one answer can move a pawn more than once. If a pawn
    // goes to one cell with 5 points and on to another with 9, its score is set to 5 for the first
    // move and to 9 for the second.
    moves.BeforeMove = [this](const games::PawnMove& move) {
        for (const MT_MovePawnVo& moved : std::as_const(movePawnResVo.movedPawns)) {
            if (moved.pawn == move.pawn && moved.position == move.position)
                boardModel->SetCurrentScore(move.pawn, ToText(moved.points));
        }
    };
    // MT_GameManagerMediator listens to this and plays the home bonus. Both hooks have to be set
    // before Play() starts the moves.
    moves.ReachedHome = [this](const games::PawnMove&) { gameSignals->PawnMovedHome.Dispatch(); };
    Play();
}

void MT_SkipTurnResCommand::Execute()
{
    MVK_Debug::Log("Skip Turn Res Command");
    MVK_Debug::Log("Skipped Player Turn ID " + MVK_SignalDataParser::Parse<QString>(data, 0));
}

} // namespace ostrel::megatournament

/*
 * Applies the turn events of the queue to the board: whose turn it is, a rolled die and moved
 * pawns. Each command parses its event, changes the players on the board and the gameplay model,
 * and is released when its work or animation is over. The turn kept in the model links them, since
 * the next-turn command sets it and the dice command reads it to find whose die to roll. A new
 * state of the whole game finishes a command that is still running.
 */
#include "games/ludo/match/turns/KDO_TurnCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::ludo {

void KDO_QueuedEventCommand::Execute()
{
    // The base runs first, and the listener then acts only on a command that is still retained, so
    // one that has already been released is not finished twice.
    QueuedEventCommand::Execute();
    // An animation that went on after a reconnection would overwrite the newer state.
    Listen(gameSignals->GameplayEventReceived, [this] {
        if (IsRetained())
            Finish();
    });
}

KDO_Player* KDO_QueuedEventCommand::CurrentPlayer() const
{
    return boardModel->FindPlayer(gameplayModel->TurnOf());
}

void KDO_NextResCommand::Execute()
{
    KDO_QueuedEventCommand::Execute();
    MVK_Debug::Log("Next Res Command");
    const auto next = MVK_SignalDataParser::Parse<KDO_NextResVo>(data, 0);
    KDO_Player* current = boardModel->FindPlayer(next.player);
    // An unknown player leaves the board and the model as they were.
    if (!current) {
        OnTimeout();
        return;
    }
    const double remaining = appModel->ServerTime.GetTimeSpan(next.timeout);
    MVK_Debug::LogFormat("{0}'s turn, Action: {1}, Timeout: {2}, {3}", next.player, next.action, remaining,
                         next.ToJson());

    ShowLives(next.lives);
    // The model still holds the previous turn here, which is why SetTurn comes later: called
    // earlier, it would make both players the same and no turn would ever pass. The first turn has
    // no previous player and goes through ContinueTurn, like a second action of the same player.
    if (KDO_Player* previous = CurrentPlayer(); previous && previous != current)
        PassTurn(*previous, *current);
    else
        ContinueTurn(*current, next);
    current->StartTimer(remaining);
    UpdateState(next);
    gameplayModel->SetTurn(next.player);
    // A missing list is sent as an empty one.
    gameSignals->SetCanMovePawns.Dispatch(next.canMovePawns.value_or(QList<KDO_CanMovePawnsVo>()));
    Release();
}

void KDO_NextResCommand::ShowLives(const QList<int>& lives)
{
    // Lives are matched to players by position, so both lists must be in the same order. The
    // shorter one sets the end: three lives for four players leave the last player unchanged.
    const auto players = boardModel->Players();
    for (qsizetype index = 0; index < std::min(players.size(), lives.size()); ++index)
        players[index]->SetPlayerLives(lives[index]);
}

void KDO_NextResCommand::PassTurn(KDO_Player& previous, KDO_Player& current)
{
    // Dice left over from the previous player must not count in the new turn, and an open dice
    // chooser belongs to that player too.
    gameplayModel->ClearRolledDices();
    previous.EndTurn();
    boardModel->CloseDiceChooser();
    current.EnableTurnEffect();
    audioService->PlaySFX(KDO_AudioConstants::OPPONENT_TURN);
    audioService->Vibrate();
}

void KDO_NextResCommand::ContinueTurn(KDO_Player& current, const KDO_NextResVo& next)
{
    // Rolling lights the turn effect and moving replaces it with the highlighted pawns; the
    // timer's picture follows the same choice. Other actions change nothing here.
    if (next.GetAction() == KDO_GameState::rollDice) {
        current.EnableTurnEffect();
        current.ChangeTimerImage(false);
    } else if (next.GetAction() == KDO_GameState::movePawn) {
        current.DisableTurnEffect();
        current.EnablePawnsHighlightEffect(next.canMovePawns.value_or(QList<KDO_CanMovePawnsVo>()));
        current.ChangeTimerImage(true);
    }
}

void KDO_NextResCommand::UpdateState(const KDO_NextResVo& next)
{
    const KDO_GameState state = next.GetAction();
    // The waiting state is not accepted from an event, so the model keeps its former state.
    if (state == KDO_GameState::waiting) {
        LogError("Execute", "Unexpected action: {0}", next.action);
        return;
    }
    gameplayModel->UpdateState(state);
    // The state is already set by now: a move without its list is logged, not refused. An empty
    // list that was sent does not count as missing.
    if (state == KDO_GameState::movePawn && !next.canMovePawns) {
        LogError("Execute", "Username: {0} TableId: {1} Received movePawn action with empty canMovePawns",
                 appModel->Profile.username, gameplayModel->TableId());
    }
}

void KDO_RollDiceResCommand::Execute()
{
    KDO_QueuedEventCommand::Execute();
    MVK_Debug::Log("Roll Dice Res Command");
    const auto roll = MVK_SignalDataParser::Parse<KDO_RollDiceResVo>(data, 0);
    const double speed = ReadSpeed("Roll dice");
    KDO_Player* player = CurrentPlayer();
    // Without a player or a valid face there is nothing to animate, so the command is released at
    // once instead of holding its place.
    if (!player || !games::Die::IsFace(roll.dice)) {
        LogError("Execute", "Cannot show '{0}' in the turn of '{1}'", roll.ToString(), gameplayModel->TurnOf());
        Release();
        return;
    }
    MVK_Debug::LogFormat("<RollDiceResCommand/Execute> rollDiceResVo: {0}, queueSize: {1}, animationSpeed: {2}, "
                         "gameplayModel.TurnOf: {3}, player.KDO_PlayerId: {4}, gameplayModel.MyPlayerId: {5}",
                         roll.ToString(), MVK_SignalDataParser::Parse<int>(data, 1), speed, gameplayModel->TurnOf(),
                         player->PlayerId, gameplayModel->MyPlayerId());

    StartRoutine(TryToCompleteAnimation(*player, roll.dice, speed, roll.playerId == gameplayModel->MyPlayerId()));
}

// Die and speed are copied because Execute has returned by the time the routine resumes; the
// player is a reference and must outlive the animation. Release comes after the wait, so the
// command stays retained while the die rolls.
Routine KDO_RollDiceResCommand::TryToCompleteAnimation(KDO_Player& player, int dice, double speed, bool isHeld)
{
    MVK_Debug::LogFormat("<RollDiceResCommand/TryToCompleteAnimation> dice: {0}, speed: {1}", dice, speed);
    co_await games::RollDice(player, dice, speed, isHeld, *gameplayModel, *audioService);
    MVK_Debug::LogFormat("{0} rolled {1}", gameplayModel->TurnOf(), dice);
    Release();
}

void KDO_MovePawnResCommand::Execute()
{
    KDO_QueuedEventCommand::Execute();
    MVK_Debug::Log("Move Pawn Res Command");
    // The accepted moves are gathered first and handed over together, so one unknown pawn is
    // skipped without losing the others.
    QList<games::PawnMove> pawns;
    for (const KDO_MovePawnVo& move : MVK_SignalDataParser::Parse<KDO_MovePawnResVo>(data, 0).movedPawns) {
        // The pawns of a player who has left stay off the board.
        if (gameplayModel->IsSeated(games::BoardRules::OwnerOf(move.pawn)))
            pawns.append({move.pawn, move.position, move.usedDice});
        else
            LogError("Execute", "Nobody at the table owns '{0}'", move.pawn);
    }
    MakeMoves(std::move(pawns));
    Play();
}

} // namespace ostrel::ludo

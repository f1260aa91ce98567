/*
 * Puts pawns, lives, scores and the turn back on the board from the reconnect reply kept in the
 * gameplay model. It runs on StartGame behind the table's layout, and on SyncTable for a board
 * that is already open. The game mode decides which reply is read, and both ways meet in Restore,
 * which places the pawns before it sets up the turn.
 */
#include "games/ludo/match/reconnection/KDO_SyncTableCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/rules/KDO_TableRules.h"

namespace ostrel::ludo {

void KDO_SyncTableCommand::Execute()
{
    MVK_Debug::LogFormat("<KDO_SyncTableCommand/Execute> -> Game Scene is loaded : {0}",
                         boardModel->IsInitialised ? "True" : "False");
    // A table that is not laid out yet comes here again, on its way to the first turn.
    if (!gameplayModel->IsReconnected() || !boardModel->playerStartCellResVo || !gameplayModel->CurrentTable)
        return;

    boardModel->CloseDiceChooser();
    // Makes the mediator's gate clear its queue. An older roll or move could otherwise play on top
    // of the restored state.
    gameSignals->GameplayEventReceived.Dispatch();
    if (gameplayModel->gameMode() == KDO_GameMode::tournament)
        RestoreTournamentRound();
    else
        RestoreMatch();
    gameSignals->CheckForPlayerLeftTable.Dispatch();
    gameSignals->OnSyncTable.Dispatch();
    // Asked for last, so that the answer meets a finished board.
    RequestLastEvent();
}

void KDO_SyncTableCommand::RestoreMatch()
{
    // A search that was resumed leads to a new table, with nothing to restore.
    const auto reply = gameplayModel->gameReconnectResVo();
    if (!reply || !reply->table)
        return;
    if (gameplayModel->gameMode() == KDO_GameMode::furious4)
        SetScores(reply->pawnPositions);
    Restore(*reply, reply->table->players);
}

void KDO_SyncTableCommand::RestoreTournamentRound()
{
    const auto reply = gameplayModel->tournamentReconnectResVo();
    // A reply about another table, such as that of an earlier round, leaves the board as it is.
    if (reply && reply->table && reply->table->tableId == gameplayModel->TableId() && reply->gameTableData)
        Restore(*reply->gameTableData, reply->table->players);
}

void KDO_SyncTableCommand::Restore(const KDO_GameTableDataVo& state, const QList<KDO_BoardPlayerVo>& players)
{
    for (const auto& [pawn, position] : state.pawnPositions) {
        // A pawn whose owner is not seated is never placed, since the || stops there. Either
        // failure is logged, and the other pawns still follow.
        if (!gameplayModel->IsSeated(games::BoardRules::OwnerOf(pawn)) || !boardModel->PlacePawn(pawn, position))
            LogError("Restore", "Cannot place '{0}' on '{1}'", pawn, position);
    }
    for (const KDO_BoardPlayerVo& seated : players) {
        if (KDO_Player* player = boardModel->FindPlayer(seated.playerId))
            player->SetPlayerLives(seated.lives);
    }
    SetUpTurn(state);
}

void KDO_SyncTableCommand::SetScores(const QList<KDO_PawnPositionVo>& positions)
{
    for (const KDO_Player* player : boardModel->Players()) {
        if (KDO_PlayerSeat* seat = KDO_PlayerSeat::Of(player))
            seat->SetScore(ScoreOf(player->PlayerId, positions));
    }
}

void KDO_SyncTableCommand::SetUpTurn(const KDO_GameTableDataVo& state)
{
    // Null if the id belongs to no player: then all turns are ended, the turn is set to none and
    // no timer starts.
    KDO_Player* current = boardModel->FindPlayer(state.currentTurn);
    for (KDO_Player* player : boardModel->Players()) {
        if (player != current)
            player->EndTurn();
    }
    gameplayModel->UpdateState(state.GetAction());
    gameplayModel->SetTurn(current ? state.currentTurn : "");
    // Cleared before the values are added, or a second sync would list the same dice twice.
    gameplayModel->ClearRolledDices();
    if (gameplayModel->IsMyTurn()) {
        for (const int dice : state.lastDiceValues)
            gameplayModel->AddRolledDice(dice);
    }
    if (current)
        ShowTurn(*current, state);
    gameSignals->SetCanMovePawns.Dispatch(state.canMovePawns);
}

void KDO_SyncTableCommand::ShowTurn(KDO_Player& current, const KDO_GameTableDataVo& state)
{
    const KDO_GameState action = state.GetAction();
    current.EnableTurnEffect();
    current.EnableAndDiableDice(action != KDO_GameState::waiting);
    current.UpdateDice(state.lastDiceValues);
    current.DisablePawnsHighlightEffect();
    current.ChangeTimerImage(action == KDO_GameState::movePawn);
    // Runs for the time left by the server's clock, not for a full turn.
    current.StartTimer(appModel->ServerTime.GetTimeSpan(state.timeout));
    // The dice is already rolled, so the turn effect switched on above gives way to a highlight on
    // the pawns that can move.
    if (action == KDO_GameState::movePawn) {
        current.DisableTurnEffect();
        current.EnablePawnsHighlightEffect(state.canMovePawns);
    }
}

} // namespace ostrel::ludo

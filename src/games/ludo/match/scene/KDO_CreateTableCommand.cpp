/*
 * Lays out the current table on the board. The create command checks that the player has a seat
 * and opens the gameplay screen, then runs the update command that it inherits from. That one
 * derives a single Seating and passes it through the steps in a fixed order: seats, pawns, player
 * details, the TableReady signal and last the colours.
 */
#include "games/ludo/match/scene/KDO_CreateTableCommand.h"

#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/rules/KDO_TableRules.h"
#include "platform/scene/Transform.h"

namespace ostrel::ludo {

void KDO_CreateTableCommand::Execute()
{
    MVK_Debug::Log("CreateTableCommand");
    const auto& table = gameplayModel->CurrentTable;
    if (!table || !boardModel->FindPlayer(table->myPlayerId)) {
        LogError("Execute", "The player has no seat at table '{0}'", gameplayModel->TableId());
        CloseGameToLobby();
        Fail();
        return;
    }
    OpenScreen(KDO_ScreenNames::GAMEPLAY_SCREEN);
    KDO_UpdateTableCommand::Execute();
    MVK_Debug::Log("Table is ready: " + gameplayModel->TableId());
}

void KDO_UpdateTableCommand::Execute()
{
    // Undoes the turn of an earlier layout; AssignSeats applies the new angle.
    gameSignals->RotateTable.Dispatch(0);
    MVK_Debug::Log("<KDO_UpdateTableCommand/Execute> KDO_UpdateTableCommand Excute");
    // A copy, so the layout keeps one state even if a listener changes the model. Here and for the
    // seating, value() throws when empty, so a table with a known myPlayerId must be set.
    const KDO_TableVo table = gameplayModel->CurrentTable.value();
    const KDO_PlayerColors color = gameplayModel->PlayerColor();
    const Seating seating = SeatingFor(table.myPlayerId, color).value();
    // AssignSeats reads this id back as MyPlayerId, so it must be set first.
    gameplayModel->SetPlayerId(table.myPlayerId);

    AssignSeats(seating);
    PlacePawns(table);
    ShowPlayers(table);
    MVK_Debug::LogFormat("Table is udpated: {0} Reconnection status {1}", table.tableId,
                         gameplayModel->IsReconnected());
    // Makes the mediator listen to the socket and request the last event, so pawns and players
    // must be in place by now.
    gameSignals->TableReady.Dispatch();
    MVK_Debug::Log("Selected Color: " + NameOf(color));
    ApplyColors(seating);
}

void KDO_UpdateTableCommand::AssignSeats(const Seating& seating)
{
    gameSignals->RotateTable.Dispatch(seating.cellsAngle);
    KDO_Player* me = boardModel->FindPlayer(gameplayModel->MyPlayerId());
    for (const SeatPlace& place : seating.places) {
        KDO_Player* player = boardModel->FindPlayer(place.playerId);
        player->AssignSeat(boardModel->FindSeat(place.seatId));
        // Siblings are drawn in stacking order, so the player's own pieces end up above the
        // others.
        if (player != me)
            player->stackBefore(me);
    }
}

void KDO_UpdateTableCommand::PlacePawns(const KDO_TableVo& table)
{
    // All start cells are emptied, even those of absent players, so that a repeated layout leaves
    // no pawn from the one before.
    for (const KDO_Player* player : boardModel->Players())
        boardModel->FindCell(games::BoardRules::StartCell(player->PlayerId))->ClearAllPawns();

    KDO_PlayerStartCellResVo start;
    for (const KDO_BoardPlayerVo& player : table.players) {
        if (boardModel->FindPlayer(player.playerId))
            start.startCells.append({player.playerId, games::BoardRules::StartCell(player.playerId)});
    }
    // Also the mark by which KDO_SyncTableCommand knows that the table is laid out.
    boardModel->playerStartCellResVo = start;
    gameSignals->SetPlayersStartCell.Dispatch(start);
}

void KDO_UpdateTableCommand::ShowPlayers(const KDO_TableVo& table)
{
    // Switches all seats off first, so that those without a player this time stay off.
    for (KDO_Player* player : boardModel->Players()) {
        player->DisableSeat();
        player->RemovePawnListeners();
    }
    const KDO_GameMode mode = gameplayModel->gameMode();
    for (const KDO_BoardPlayerVo& seated : table.players) {
        KDO_Player* player = boardModel->FindPlayer(seated.playerId);
        if (!player) {
            LogError("Execute", "Unknown player '{0}'", seated.playerId);
            continue;
        }
        player->EnableSeat();
        // Needs the Seat that AssignSeats gave, and so must come after it.
        player->Seat->ShallEnableScore(mode == KDO_GameMode::tournament || mode == KDO_GameMode::furious4);
        player->SetPlayerUsername(seated.playerInfo.GetName());
        player->SetPlayerProfilePic(seated.playerInfo.GetAvatarSprite());
        player->SetPlayerInfo(seated.playerInfo);
    }
}

void KDO_UpdateTableCommand::ApplyColors(const Seating& seating)
{
    for (const SeatPlace& place : seating.places) {
        boardModel->FindPlayer(place.playerId)->SetPawnColor(ToPawnColor(place.color));
        boardModel->FindSeat(place.seatId)->SetSeatColor(ToPawnColor(place.color));
    }
    // The cells turn with the player's place, but the picture turns with the chosen colour, so the
    // two angles can differ.
    Transform::SetRotation(boardModel->BoardImage, seating.pictureAngle);
}

} // namespace ostrel::ludo

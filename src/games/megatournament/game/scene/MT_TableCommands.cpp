/*
 * Lays a table out on the board and later brings it up to the state of a resumed game. The layout
 * runs from seats to start cells to visible pawns, and places the pawns through two signals: one
 * carries the whole list, the other a single pawn. Its closing TableReady lets the socket events
 * in. The sync first discards what was queued or animating, then writes pawns, score and turn
 * directly, and asks for the last event at the end.
 */
#include "games/megatournament/game/scene/MT_TableCommands.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "games/megatournament/board/MT_PlayerSeat.h"
#include "games/megatournament/tournament/MT_ITournamentModel.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

namespace ostrel::megatournament {
namespace {

using games::BoardRules::StartCell;

struct SeatPlace {
    QString playerId;
    QString seatId;
    /// That of the board's corner by the seat.
    games::PawnColor color;
};

// Used twice: for the seat and colour of each player, and for the start cells that are emptied
// before a layout.
const QList<SeatPlace> Seats = {
    {MT_PlayerId::PL1, MT_SeatId::LBSeat, games::PawnColor::Blue},
    {MT_PlayerId::PL2, MT_SeatId::RTSeat, games::PawnColor::Yellow},
    {MT_PlayerId::PL3, MT_SeatId::LTSeat, games::PawnColor::Red},
    {MT_PlayerId::PL4, MT_SeatId::RBSeat, games::PawnColor::Green},
};

} // namespace

void MT_CreateTableCommand::Execute()
{
    MVK_Debug::Log("CreateTableCommand");
    // The shared layout dereferences CurrentTable, so a missing table has to be caught here. The
    // player is then sent to the lobby, and the start goes no further.
    if (!gameplayModel->CurrentTable) {
        LogError("Execute", "There is no table to lay out");
        CloseGameToLobby();
        Fail();
        return;
    }
    OpenScreen(MT_PanelConstants::MT_ScreenNames::GAMEPLAY_SCREEN);
    MT_UpdateTableCommand::Execute();
    MVK_Debug::Log("Table is ready: " + TableId());
}

// CurrentTable must be set before this is called. The layout can run again on a board already in
// use, which is why it resets the rotation and the start cells.
void MT_UpdateTableCommand::Execute()
{
    gameSignals->RotateTable.Dispatch(0);
    // A copy, so the layout keeps working on one state even if a handler of the signals below
    // changes the model.
    const MT_TableVo table = *gameplayModel->CurrentTable;
    const QString playerId = table.myPlayerId;
    gameplayModel->SetPlayerId(playerId);
    // Every other player is stacked beneath the user's own, so that the user's pawns are drawn on
    // top where they overlap.
    if (MT_Player* me = boardModel->FindPlayer(playerId)) {
        for (MT_Player* other : boardModel->Players()) {
            if (other != me)
                other->stackBefore(me);
        }
    }
    AssignSeats(playerId);
    // Emptied before the positions are sent, or pawns of an earlier layout would stay listed on
    // these cells.
    for (const SeatPlace& place : Seats)
        boardModel->FindCell(StartCell(place.playerId))->ClearAllPawns();
    // MT_SetPlayerStartCellCommand splits the list into one signal for each pawn, and
    // MT_SetPawnToCellCommand places it.
    gameSignals->SetPlayersStartCell.Dispatch(table.pawnPositions);
    ShowPlayers(table);
    MVK_Debug::LogFormat("Table is udpated: {0} Reconnection status {1}", table.tableId,
                         gameplayModel->IsReconnected());
    // MT_GameManagerMediator starts to listen to the socket on this signal, so it must follow the
    // placing of the pawns.
    gameSignals->TableReady.Dispatch();
    Transform::SetRotation(boardModel->BoardImage, 0);
}

// With any id but PL1 the seats and colours stay as they were; the caller still goes on to place
// and show the pawns.
void MT_UpdateTableCommand::AssignSeats(const QString& playerId)
{
    if (playerId != MT_PlayerId::PL1) {
        MVK_Debug::LogError("User can only be PL1 but it was set as " + playerId);
        return;
    }
    gameSignals->RotateTable.Dispatch(0);
    for (const SeatPlace& place : Seats) {
        MT_Player* player = boardModel->FindPlayer(place.playerId);
        // The seat is assigned before it is coloured, since the colour is set through
        // player->Seat.
        player->AssignSeat(boardModel->FindSeat(place.seatId));
        player->SetPawnColor(place.color);
        player->Seat->SetSeatColor(place.color);
    }
}

void MT_UpdateTableCommand::ShowPlayers(const MT_TableVo& table)
{
    // The ids that the table names. If it names one pawn of a player, that pawn is shown and the
    // player's others are hidden; a pawn named twice counts once.
    QSet<QString> named;
    for (const PawnDetails& pawn : table.pawnPositions)
        named.insert(pawn.pawn);
    for (MT_Player* player : boardModel->Players()) {
        player->RemovePawnListeners();
        const bool isMe = player->PlayerId == table.myPlayerId;
        player->EnableSeat();
        // Only the player's own seat is taken; the other colours are pieces on the board.
        if (player->Seat && !isMe)
            player->Seat->setVisible(false);
        for (MT_Pawn* pawn : std::as_const(player->pawns))
            pawn->setVisible(named.contains(pawn->Id()));
    }
    MT_Player* me = boardModel->FindPlayer(table.myPlayerId);
    // By now the pawns of all players have been shown or hidden; without a seat only the score,
    // name, picture and card are left out.
    if (!me || !me->Seat)
        return;
    me->Seat->ShallEnableScore(true);
    const auto& profile = appModel->Profile;
    me->SetPlayerUsername(profile.GetName());
    me->SetPlayerProfilePic(profile.GetAvatarSprite());
    // The player's own card, which the seat's picture opens.
    MVK_PlayerInfoVo info;
    info.name = profile.name;
    info.username = profile.username;
    info.isKycVerified = profile.isKycVerified;
    info.avatar = profile.avatar;
    info.rank = profile.rank;
    info.matches = profile.stats.TotalMatches();
    info.mobileNumber = profile.mobileNumber;
    info.address = profile.address;
    me->SetPlayerInfo(info);
}

void MT_SetPlayerStartCellCommand::Execute()
{
    const auto pawns = MVK_SignalDataParser::Parse<QList<PawnDetails>>(data, 0);
    MVK_Debug::Log("<SetPlayerStartCellCommand/Execute> " + ToJson(pawns));
    for (const PawnDetails& pawn : pawns)
        gameSignals->SetPawnStartCell.Dispatch(MT_PawnToCellVo(pawn));
}

void MT_SetPawnToCellCommand::Execute()
{
    const auto place = MVK_SignalDataParser::Parse<MT_PawnToCellVo>(data, 0);
    MVK_Debug::Log("<SetPawnToCellCommand/Execute> " + ToJson(place));
    // A failed placing leaves the score alone. It concerns this pawn only, as each pawn of the
    // table comes with its own signal.
    if (!boardModel->PlacePawn(place.pawnId, place.cellId)) {
        LogError("Execute", "Unknown pawn '{0}' or cell '{1}'", place.pawnId, place.cellId);
        return;
    }
    boardModel->SetCurrentScore(place.pawnId, place.points);
}

void MT_RefreshCellCommand::Execute()
{
    boardModel->RefreshCell(MVK_SignalDataParser::Parse<QString>(data, 0));
}

void MT_SyncTableCommand::Execute()
{
    const bool isLoaded = Stage::Get().IsSceneLoaded(MT_SceneNames::Game);
    MVK_Debug::LogFormat("<MT_SyncTableCommand/Execute> -> Game Scene is loaded : {0}", isLoaded ? "True" : "False");
    // All three are needed: a loaded scene, a reconnection and its answer. The command is retained
    // only after these checks, as it has to last until the board is initialised.
    if (!isLoaded || !gameplayModel->IsReconnected() || !gameplayModel->gameReconnectResVo()) {
        Fail();
        return;
    }
    Retain();
    boardModel->CloseDiceChooser();
    // On the game's scheduler, which the closing stops.
    coroutineService->Game.WaitUntil([board = boardModel.Get()] { return board->IsInitialised; },
                                     Guard(&MT_SyncTableCommand::Sync));
}

void MT_SyncTableCommand::Sync()
{
    // This comes before any change to the board: it clears the gate's queue and finishes a queued
    // command that is still retained. Either could otherwise put an older state over the one
    // written below.
    gameSignals->GameplayEventReceived.Dispatch();
    const MT_TournamentGameReconnectResVo reply = *gameplayModel->gameReconnectResVo();
    // An answer without tournament data keeps the tournament that was selected before.
    if (reply.tournamentData)
        tournamentModel->selectedTournament = reply.tournamentData;
    gameplayModel->CurrentTable = reply.tableInfo;
    gameplayModel->SetPlayerId(reply.tableInfo->myPlayerId);
    if (MT_PlayerSeat* seat = MT_PlayerSeat::Of(boardModel->FindPlayer(gameplayModel->MyPlayerId())))
        seat->SetScore(ToDouble(reply.score), 0, 0, 0);
    for (const PawnDetails& pawn : reply.tableInfo->pawnPositions) {
        // The old cell is read before the pawn is placed, because it is needed for the path's
        // length and for the log line after the placing. The path is only counted: the pawn goes
        // straight to its cell.
        const MT_Pawn* moving = boardModel->FindPawn(pawn.pawn);
        const QString from = moving ? moving->CurrentCellId() : QString();
        MVK_Debug::LogFormat(
            "MovePawnAtPath path count {0}   {1}",
            games::BoardRules::GetPath(games::BoardRules::OwnerOf(pawn.pawn), from, pawn.position).size(), pawn.pawn);
        if (!boardModel->PlacePawn(pawn.pawn, pawn.position)) {
            LogError("Sync", "Cannot place '{0}' on '{1}'", pawn.pawn, pawn.position);
            // One pawn that cannot be placed does not keep the others, or the turn, from being
            // synced.
            continue;
        }
        MVK_Debug::LogFormat("After repositioning - currentCell {0} & targetCell is {1}", from, pawn.position);
    }
    SyncTurn(reply);
    gameSignals->OnSyncTable.Dispatch();
    // Requested once pawns and turn are in place, so that the answer is applied on top of the
    // resumed state.
    RequestLastEvent();
    Release();
}

// Restores the turn from the answer. The player of the turn before is looked up through TurnOf(),
// so that part must come before SetTurn replaces the value.
void MT_SyncTableCommand::SyncTurn(const MT_TournamentGameReconnectResVo& reply)
{
    const MT_GameState state = games::ToTurnState(reply.action);
    MT_Player* me = boardModel->FindPlayer(gameplayModel->MyPlayerId());
    if (!me) {
        LogError("SyncTurn", "The player '{0}' has no place on the board", gameplayModel->MyPlayerId());
        return;
    }
    MVK_Debug::LogFormat("boardModel.Players count{0} {1}", boardModel->Players().size(), gameplayModel->TurnOf());
    // The row of the turn before goes, even when the answer brings no dice to replace it.
    if (MT_Player* previous = boardModel->FindPlayer(gameplayModel->TurnOf())) {
        previous->OffOccuredDice();
        if (previous != me)
            previous->EndTurn();
    }
    me->EnableTurnEffect();
    me->StartTimer(appModel->ServerTime.GetTimeSpan(reply.timeout));
    gameplayModel->UpdateState(state);
    gameplayModel->SetTurn(gameplayModel->MyPlayerId());
    // An absent or empty list leaves the rolled dice of the model untouched. With a list, the old
    // dice are cleared first, so that those from before the reconnection are not counted again.
    if (reply.dices && !reply.dices->isEmpty()) {
        gameplayModel->ClearRolledDices();
        gameSignals->FreshTurnStarted.Dispatch();
        me->OffOccuredDice();
        for (const int dice : *reply.dices) {
            // An entry that is not a face of a die stays out of the model's rolled dice.
            if (games::Die::IsFace(dice))
                gameplayModel->AddRolledDice(dice);
        }
    }
    if (reply.dices)
        me->UpdateDice(*reply.dices);
    // A turn that waits for neither a roll nor a move shows no die.
    me->EnableAndDiableDice(state != MT_GameState::waiting);
    // Only a pending move highlights pawns; in every other state the highlights left from before
    // are removed.
    if (state == MT_GameState::movePawn) {
        me->DisableTurnEffect();
        if (reply.canMovePawns)
            me->EnablePawnsHighlightEffect(*reply.canMovePawns);
    } else {
        me->DisablePawnsHighlightEffect();
    }
    me->ChangeTimerImage(state == MT_GameState::movePawn);
    // Without a list nothing is sent, unlike MT_NextResCommand, which sends an empty one.
    if (reply.canMovePawns)
        gameSignals->SetCanMovePawns.Dispatch(*reply.canMovePawns);
}

} // namespace ostrel::megatournament

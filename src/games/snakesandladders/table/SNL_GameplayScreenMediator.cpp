/*
 * Stands between the server connection and the gameplay screen. On registering it replays a saved
 * reconnect answer if there is one, then listens, and otherwise asks to join the selected table.
 * Server events are parsed and passed to the view, with the started table also kept in the game
 * model for later requests and the result. Taps from the view go back as requests carrying the
 * table's id. Leaving is confirmed by the server or, failing an answer, by a timer.
 */
#include "games/snakesandladders/table/SNL_GameplayScreenMediator.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/session/ChatRecords.h"
#include "core/socket/ReadEvent.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "games/snakesandladders/protocol/SNL_SocketConstants.h"

namespace ostrel::snakesandladders {

using namespace SNL_SocketConstants;
using namespace SNL_PanelConstants;

namespace {

/// How long a confirmed leave waits for the server's "playerLeft".
constexpr double LeaveAnswerSeconds = 5;

} // namespace

void SNL_GameplayScreenMediator::OnRegister()
{
    SeatedGameplayMediator::OnRegister();
    chatTable->SetScreen(view.Get());
    // The replay comes before the listeners, so saved state is on the screen before new events are
    // handled. The listeners come before Initialise, so the answer to its join request finds a
    // handler.
    isReconnected = ReconnectGame();
    AddListeners();
    Initialise();
}

template <class Record>
std::optional<Record> SNL_GameplayScreenMediator::Read(const MVK_SocketVo& event) const
{
    // An unreadable event gives an empty result, and most handlers then do nothing.
    return ReadEvent<Record>(event);
}

bool SNL_GameplayScreenMediator::ReconnectGame()
{
    if (!gameModel->ReconnectedTable)
        return false;
    gameModel->SetPawnPosAndSizeOnSingleTile();
    const auto answer = Read<SNL_ReconnectGameResVo>(*gameModel->ReconnectedTable);
    // Cleared as soon as it is read, so that a later screen does not replay the same answer.
    gameModel->ReconnectedTable.reset();
    // Still counts as a reconnect, so Initialise sends no join request.
    if (!answer)
        return true;
    // The parts are applied in the order of a game: join, start, board, turn, end. Each flag
    // guards the optional part read under it, so a flag may be set just when that part is there.
    const SNL_ReplayPlan plan = ReplayPlanOf(*answer);
    if (plan.join)
        view->SetJoinTable(*answer->joinTableRes);
    if (plan.start) {
        // Stored before the view is told, as pawn moves and the result popup read the table from
        // the model.
        gameModel->CurrentTable = *answer->startGameRes;
        view->SetStartGame(*answer->startGameRes, true);
    }
    if (plan.board)
        view->SetOnGoingBoard(*answer->setOngoingBoard);
    if (plan.turn)
        view->SetTurn(*answer->nextTurnRes);
    if (plan.end) {
        // After a restart only the reconnection knows who the player is; a replay that does not say keeps the id known.
        if (const QString own = answer->MyPlayerId(); !own.isEmpty())
            gameModel->CurrentTable.myPlayerId = own;
        // The id is settled above first, because the result popup looks for the player's own row
        // with it.
        view->SetGameEnded(*answer->gameEndedResVo);
    }
    return true;
}

void SNL_GameplayScreenMediator::AddListeners()
{
    Listen(view->MyDiceClickEvent, &SNL_GameplayScreenMediator::OnMyDiceClickEvent);
    Listen(view->MySkipClickEvent, &SNL_GameplayScreenMediator::OnMySkipClickEvent);
    Listen(view->BackButtonClickEvent, &SNL_GameplayScreenMediator::AskToLeave);
    Listen(view->MovePawnEvent, [this](const QString& pawnId) { OnPawnTapped(pawnId); });
    using namespace SNL_ResponseEndpoints;
    connection.Listen(JOIN_TABLE, this, &SNL_GameplayScreenMediator::OnJoinTable);
    connection.Listen(PLAYER_JOINED, this, &SNL_GameplayScreenMediator::OnPlayerJoined);
    connection.Listen(START_GAME, this, &SNL_GameplayScreenMediator::OnStartGame);
    connection.Listen(NEXT, this, &SNL_GameplayScreenMediator::OnNextTurn);
    connection.Listen(ROLLED_DICE, this, &SNL_GameplayScreenMediator::OnRolledDice);
    connection.Listen(MOVE_PAWN, this, &SNL_GameplayScreenMediator::OnMovePawn);
    connection.Listen(TURN_SKIPPED, this, &SNL_GameplayScreenMediator::OnTurnSkipped);
    connection.Listen(LEAVE_TABLE, this, &SNL_GameplayScreenMediator::OnLeaveTable);
    connection.Listen(GAME_ENDED, this, &SNL_GameplayScreenMediator::OnGameEnded);
    connection.Listen(DELIVER_MESSAGE, this, &SNL_GameplayScreenMediator::OnMessageReceive);
    connection.Listen(DELIVER_EMOJI, this, &SNL_GameplayScreenMediator::OnEmojiReceive);
}

void SNL_GameplayScreenMediator::Initialise()
{
    // A replayed table is already the player's, so a join request goes out just for a fresh start.
    if (!isReconnected)
        connection.Send(SNL_RequestEndpoints::JOIN_TABLE, SNL_JoinTableReqVo(gameModel->SelectedTable.tableTypeId));
    isReconnected = false;
    gameModel->SetPawnPosAndSizeOnSingleTile();
    // Without a config the view gets an empty board record.
    view->SetSnakesAndLaddersPosFromConfig(gameModel->Config ? gameModel->Config->board : SNL_BoardVo());
}

void SNL_GameplayScreenMediator::OnJoinTable(const MVK_SocketVo& event)
{
    if (const auto join = Read<SNL_JoinTableResVo>(event))
        view->SetJoinTable(*join);
}

void SNL_GameplayScreenMediator::OnPlayerJoined(const MVK_SocketVo& event)
{
    if (const auto player = Read<SNL_PlayerVo>(event))
        view->SetPlayerJoined(*player);
}

void SNL_GameplayScreenMediator::OnStartGame(const MVK_SocketVo& event)
{
    if (const auto start = Read<SNL_StartGameResVo>(event)) {
        gameModel->CurrentTable = *start;
        // The result popup hands these tables on to its play-again part.
        gameModel->TablesPlayed.Add(start->tableId);
        view->SetStartGame(*start);
    }
}

void SNL_GameplayScreenMediator::OnNextTurn(const MVK_SocketVo& event)
{
    // The table is counted when its id matches the started game on screen; the turn itself is
    // shown either way.
    if (const auto next = Read<SNL_NextTurnResVo>(event)) {
        // A game replayed after a restart and played on is the player's too.
        if (view->StartGameVo() && next->tableId == view->StartGameVo()->tableId)
            gameModel->TablesPlayed.Add(next->tableId);
        view->SetTurn(*next);
    }
}

void SNL_GameplayScreenMediator::OnRolledDice(const MVK_SocketVo& event)
{
    if (const auto rolled = Read<SNL_RolledDiceResVo>(event))
        view->SetRolledDice(*rolled);
}

void SNL_GameplayScreenMediator::OnMovePawn(const MVK_SocketVo& event)
{
    if (const auto move = Read<SNL_MovePawnResVo>(event))
        view->SetMovePawn(*move);
}

void SNL_GameplayScreenMediator::OnTurnSkipped(const MVK_SocketVo& event)
{
    if (const auto skipped = Read<SNL_TurnSkippedResVo>(event))
        view->SetTurnSkipped(*skipped);
}

void SNL_GameplayScreenMediator::OnLeaveTable(const MVK_SocketVo& event)
{
    const auto left = Read<SNL_LeaveTableResponseVo>(event);
    // With no table joined or started there is no seat to free, so the event is dropped.
    if (!left || (!view->JoinTableVo() && !view->StartGameVo()))
        return;
    // Another player's leaving empties a seat and the game goes on; the local player's own ends
    // the stay at the table.
    if (left->playerId != view->MyPlayerId()) {
        view->RemovePlayer(left->playerId);
        return;
    }
    OnOwnPlayerLeft();
}

void SNL_GameplayScreenMediator::OnGameEnded(const MVK_SocketVo& event)
{
    const auto result = Read<SNL_GameEndedResVo>(event);
    // The game is over even if its result cannot be read, so the player gets a popup instead of
    // being left on the board.
    if (!result)
        return OpenGameOverPopup();
    OnGameOver(*chatTable, "snakesandladders");
    view->SetGameEnded(*result);
}

void SNL_GameplayScreenMediator::OnMessageReceive(const MVK_SocketVo& event)
{
    const auto message = Read<MVK_MessageResponseVo>(event);
    // The sound is tied to delivery: a message the chat table does not take stays silent.
    if (message && games::DeliverQuickMessage(*chatTable, *message))
        audioService->PlaySFX(MVK_AudioConstants::MESSAGE_SFX);
}

void SNL_GameplayScreenMediator::OnEmojiReceive(const MVK_SocketVo& event)
{
    const auto emoji = Read<MVK_EmojiResponseVo>(event);
    if (emoji && games::DeliverEmoticon(*chatTable, *emoji))
        audioService->PlaySFX(MVK_AudioConstants::EMOJI_SFX);
}

QString SNL_GameplayScreenMediator::TableId() const
{
    // Empty until a game has started, so the dice and skip requests depend on a start having been
    // shown.
    return view->StartGameVo() ? view->StartGameVo()->tableId : QString();
}

void SNL_GameplayScreenMediator::OnMyDiceClickEvent()
{
    connection.Send(SNL_RequestEndpoints::ROLL_DICE, SNL_TableIdReqVo(TableId()));
}

void SNL_GameplayScreenMediator::OnMySkipClickEvent()
{
    connection.Send(SNL_RequestEndpoints::SKIP_TURN, SNL_TableIdReqVo(TableId()));
}

void SNL_GameplayScreenMediator::OnPawnTapped(const QString& pawnId)
{
    SNL_MovePawnReqVo move;
    // Comes from the model's table, which a start and a replay both fill.
    move.tableId = gameModel->CurrentTable.tableId;
    move.pawnId = pawnId;
    connection.Send(SNL_RequestEndpoints::MOVE_PAWN, move);
}

games::SeatedLeaveNames SNL_GameplayScreenMediator::LeaveNames() const
{
    return {.lobbyScreen = SNL_ScreenNames::LOBBY_SCREEN,
            .confirmationPopup = SNL_PopupNames::CONFIRMATION_POPUP,
            .gameOverMessage = "SNL_Result_504"};
}

// Returns false when no request was sent: no game has started, or the joined table lists at most
// one player. With two players listed, or a started game without a join record, the request goes
// out and the result is true.
bool SNL_GameplayScreenMediator::LeaveTable()
{
    // The started table is the server's to leave, also when its join answer could not be read.
    if (!view->StartGameVo() || (view->JoinTableVo() && view->JoinTableVo()->players.size() <= 1))
        return false;
    connection.Send(SNL_RequestEndpoints::LEAVE_TABLE, SNL_TableIdReqVo(TableId()));
    // The player has chosen to go, and is not held at the table when the answer does not come.
    unansweredLeave.Stop();
    // The earlier wait is stopped first, so after a repeated leave the five seconds count from the
    // latest request. When they pass, the player leaves by the same path as on the server's
    // answer.
    unansweredLeave = Schedule(LeaveAnswerSeconds, [this] {
        MVK_Debug::LogError("<SNL_GameplayScreenMediator/LeaveTable> No answer to 'leaveTable'");
        OnOwnPlayerLeft();
    });
    return true;
}

} // namespace ostrel::snakesandladders

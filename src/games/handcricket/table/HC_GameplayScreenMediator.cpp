/*
 * Stands between the table's socket events, the game model and the screen's view. An event is read
 * into its record, the model takes the own id and the current innings from it, and the view shows
 * it. On registration the screen either replays a stored reconnection answer or asks to join a
 * table. Picks are built from the model's `CurrentTable` and `MyPlayerId` and from
 * `currentTurnNo`, so the handlers must keep these three up to date.
 */
#include "games/handcricket/table/HC_GameplayScreenMediator.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/session/ChatRecords.h"
#include "core/socket/ReadEvent.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/handcricket/play/HC_PlayRules.h"
#include "games/handcricket/protocol/HC_SocketConstants.h"

namespace ostrel::handcricket {

using namespace HC_SocketConstants;
using namespace HC_PanelConstants;

void HC_GameplayScreenMediator::OnRegister()
{
    SeatedGameplayMediator::OnRegister();
    chatTable->SetScreen(view.Get());
    // The replay comes before the listeners, so live events are handled on a table already
    // restored. The join request comes after them, so that `OnJoinTable` is in place for its
    // answer. `isReconnected` carries the outcome from the first step to the last.
    isReconnected = ReconnectGame();
    AddListeners();
    CheckForReconnection();
}

// Returns true whenever a stored answer was there, even one that cannot be read;
// `CheckForReconnection` then sends no join request.
bool HC_GameplayScreenMediator::ReconnectGame()
{
    if (!gameModel->ReconnectedTable)
        return false;
    const auto answer = ReadEvent<HC_ReconnectGameResVo>(*gameModel->ReconnectedTable);
    // Taken out before the answer is checked, so that an answer is replayed once at most, readable
    // or not.
    gameModel->ReconnectedTable.reset();
    if (!answer)
        return true;
    // A flag may be set only when its part of the answer is present, as the optionals below are
    // dereferenced on its word alone. The order matters too: the join part gives the own id and
    // the innings gives the table, and `SetTurn` needs both.
    const HC_ReplayPlan plan = ReplayPlanOf(*answer);
    // The last table's id says nothing of this one's.
    gameModel->MyPlayerId.clear();
    if (plan.join) {
        gameModel->MyPlayerId = answer->joinTableRes->myPlayerId;
        view->SetJoinTable(*answer->joinTableRes);
    }
    if (plan.innings) {
        gameModel->CurrentTable = *answer->inningStartRes;
        view->SetInningsStart(*answer->inningStartRes);
    }
    if (plan.board)
        view->SetOnGoingBoard(*answer->setOngoingGame);
    // The returned value is not used: a replay adds nothing to `TablesPlayed`. The next live ball
    // of this table does that in `OnTurnStart`.
    if (plan.turnStart)
        SetTurn(*answer->turnStartRes);
    if (plan.turnEnd)
        view->SetTurnResult(*answer->turnEndRes);
    if (plan.end)
        view->SetGameEnded(*answer->gameEndedRes);
    return true;
}

void HC_GameplayScreenMediator::AddListeners()
{
    Listen(view->BackButtonClickEvent, &HC_GameplayScreenMediator::AskToLeave);
    Listen(view->RunsButtonClickEvent, &HC_GameplayScreenMediator::OnRunsButtonClick);
    namespace Heard = HC_ResponseEndpoints;
    connection.Listen(Heard::JoinTable, this, &HC_GameplayScreenMediator::OnJoinTable);
    connection.Listen(Heard::PlayerJoined, this, &HC_GameplayScreenMediator::OnPlayerJoined);
    connection.Listen(Heard::InningStarted, this, &HC_GameplayScreenMediator::OnInningStart);
    connection.Listen(Heard::TurnStart, this, &HC_GameplayScreenMediator::OnTurnStart);
    connection.Listen(Heard::TurnEnd, this, &HC_GameplayScreenMediator::OnTurnEnd);
    connection.Listen(Heard::LeaveTable, this, &HC_GameplayScreenMediator::OnLeaveTable);
    connection.Listen(Heard::GameEnded, this, &HC_GameplayScreenMediator::OnGameEnded);
    connection.Listen(Heard::DeliverMessage, this, &HC_GameplayScreenMediator::OnMessageReceive);
    connection.Listen(Heard::DeliverEmoji, this, &HC_GameplayScreenMediator::OnEmojiReceive);
}

void HC_GameplayScreenMediator::CheckForReconnection()
{
    if (!isReconnected) {
        // The last table's id says nothing of this one's.
        gameModel->MyPlayerId.clear();
        connection.Send(HC_RequestEndpoints::JoinTable, HC_JoinTableReqVo(gameModel->SelectedTable.tableTypeId));
    }
    isReconnected = false;
}

void HC_GameplayScreenMediator::OnJoinTable(const MVK_SocketVo& event)
{
    if (const auto join = ReadEvent<HC_JoinTableResVo>(event)) {
        gameModel->MyPlayerId = join->myPlayerId;
        view->SetJoinTable(*join);
    }
}

void HC_GameplayScreenMediator::OnPlayerJoined(const MVK_SocketVo& event)
{
    if (const auto player = ReadEvent<HC_PlayerVo>(event))
        view->SetPlayerJoined(*player);
}

void HC_GameplayScreenMediator::OnInningStart(const MVK_SocketVo& event)
{
    if (const auto innings = ReadEvent<HC_InningStartResVo>(event)) {
        // Replaced as a whole, so that the next pick uses this innings' table id and roles.
        gameModel->CurrentTable = *innings;
        gameModel->TablesPlayed.Add(innings->tableId);
        view->SetInningsStart(*innings);
    }
}

void HC_GameplayScreenMediator::OnTurnStart(const MVK_SocketVo& event)
{
    const auto ball = ReadEvent<HC_TurnStartResVo>(event);
    // `SetTurn` runs for each ball that can be read, but only a ball of the table on screen counts
    // as played.
    if (ball && SetTurn(*ball))
        gameModel->TablesPlayed.Add(ball->tableId);
}

// A ball is the table's own only if an innings is known and the ids agree. With an innings on
// "t1", a ball for "t2" leaves the turn number and the own id alone and returns false, yet the
// view still receives it.
bool HC_GameplayScreenMediator::SetTurn(const HC_TurnStartResVo& ball)
{
    const bool isOwnTable = view->InningStartVo() && ball.tableId == view->InningStartVo()->tableId;
    if (isOwnTable) {
        currentTurnNo = ball.turnNo;
        // Done before the view takes the ball, so that the view already has the corrected own id.
        AdoptOwnPart(ball);
    }
    view->SetTurn(ball);
    return isOwnTable;
}

// The ball carries the receiving player's role, from which `OwnIdOf` can name the player in the
// current innings. With an empty id, or the one already known, nothing changes. Model and view
// each keep the id and must change together: `OnLeaveTable` tests the model's for emptiness but
// compares the leaver with the view's.
void HC_GameplayScreenMediator::AdoptOwnPart(const HC_TurnStartResVo& ball)
{
    const QString id = OwnIdOf(gameModel->CurrentTable, ball.playerRole, gameModel->MyPlayerId);
    if (id.isEmpty() || id == gameModel->MyPlayerId)
        return;
    MVK_Debug::LogErrorFormat("<HC_GameplayScreenMediator/OnTurnStart> No join answer named the player: '{0}'", id);
    gameModel->MyPlayerId = id;
    view->SetMyPlayerId(id);
}

void HC_GameplayScreenMediator::OnTurnEnd(const MVK_SocketVo& event)
{
    if (const auto ball = ReadEvent<HC_TurnEndVo>(event))
        view->SetTurnResult(*ball);
}

void HC_GameplayScreenMediator::OnLeaveTable(const MVK_SocketVo& event)
{
    const auto left = ReadEvent<HC_LeaveTableResponseVo>(event);
    // An innings without a join answer, as from a damaged one, still has the player's own leave to take: it is the
    // one way back to the lobby.
    if (!left || (!view->JoinTableVo() && !view->InningStartVo()))
        return;
    // Until a ball names the own part, an unknown own id cannot tell the player's leave from the opponent's.
    if (gameModel->MyPlayerId.isEmpty()) {
        MVK_Debug::LogErrorFormat("<HC_GameplayScreenMediator/OnLeaveTable> '{0}' left, and the own id is unknown",
                                  left->playerId);
        return;
    }
    if (left->playerId != view->MyPlayerId()) {
        view->RemovePlayer(left->playerId);
        return;
    }
    OnOwnPlayerLeft();
}

void HC_GameplayScreenMediator::OnGameEnded(const MVK_SocketVo& event)
{
    const auto result = ReadEvent<HC_GameEndedResVo>(event);
    // The match is over even when its result cannot be read, and no leave would be answered any more.
    if (!result)
        return OpenGameOverPopup();
    // The view puts the chat down itself, also for an end that a return replays.
    view->SetGameEnded(*result);
    // Logged for a live end only; `ReconnectGame` hands a replayed end straight to the view.
    analyticsService->LogEvent("game_played");
    analyticsService->LogEvent("handcricket_played");
}

void HC_GameplayScreenMediator::OnMessageReceive(const MVK_SocketVo& event)
{
    const auto message = ReadEvent<MVK_MessageResponseVo>(event);
    // The sound depends on the delivery: a message that cannot be read or is not delivered stays
    // silent.
    if (message && games::DeliverQuickMessage(*chatTable, *message))
        audioService->PlaySFX(MVK_AudioConstants::MESSAGE_SFX);
}

void HC_GameplayScreenMediator::OnEmojiReceive(const MVK_SocketVo& event)
{
    const auto emoji = ReadEvent<MVK_EmojiResponseVo>(event);
    if (emoji && games::DeliverEmoticon(*chatTable, *emoji))
        audioService->PlaySFX(MVK_AudioConstants::EMOJI_SFX);
}

void HC_GameplayScreenMediator::OnRunsButtonClick(int runs)
{
    // The event follows the own part in the current innings, "bat" or "bowl". When it comes back
    // empty, no pick is sent.
    const QString event = RunsEventFor(gameModel->CurrentTable, gameModel->MyPlayerId);
    if (event.isEmpty())
        return;
    HC_RunsReqVo pick;
    pick.tableId = gameModel->CurrentTable.tableId;
    pick.runs = runs;
    // The number of the last ball accepted for this table, whether live or replayed, ties the pick
    // to that ball.
    pick.turnNo = currentTurnNo;
    connection.Send(event, pick);
}

games::SeatedLeaveNames HC_GameplayScreenMediator::LeaveNames() const
{
    return {.lobbyScreen = HC_ScreenNames::LOBBY_SCREEN,
            .confirmationPopup = HC_PopupNames::CONFIRMATION_POPUP,
            .gameOverMessage = "HC_Result_504"};
}

// Returns false when no request was sent. Sending one is not yet leaving: the own departure is
// handled in `OnLeaveTable`, when "playerLeft" names the player.
bool HC_GameplayScreenMediator::LeaveTable()
{
    // Alone or before an innings, the matching view's own back button leaves the table.
    const auto& join = view->JoinTableVo();
    const auto& innings = view->InningStartVo();
    // All three are needed: a join answer, two players in it, and an innings, whose table id the
    // request carries. With one player listed, 1 < 2 and nothing is sent.
    if (!join || join->players.size() < 2 || !innings)
        return false;
    connection.Send(HC_RequestEndpoints::LeaveTable, HC_TableIdReqVo(innings->tableId));
    return true;
}

} // namespace ostrel::handcricket

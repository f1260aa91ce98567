/*
 * Reads a reconnect reply from the signal's data and chooses the next step from its isReconnected
 * flag and its table status. Execute keeps the event and the parsed reply in members that the
 * later steps read, so they depend on its order: table type, stale flags, then the choice. Each
 * branch that resumes something fills the gameplay model first, and then signals or opens the
 * screen that reads it. GameReconnected follows at the end, whatever was chosen.
 */
#include "games/ludo/match/reconnection/KDO_ReconnectGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "platform/scene/Stage.h"

namespace ostrel::ludo {

namespace {

/// The search outlasts the server's, so that it is the server that ends it.
constexpr double SearchGrace = 5;

bool IsSceneLoaded()
{
    return Stage::Get().IsSceneLoaded(KDO_SceneNames::Game);
}

} // namespace

void KDO_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    socketVo = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    // An event of another connection is dropped before anything changes, and GameReconnected is
    // not sent for it.
    if (!connection.IsOwn(socketVo))
        return;
    reply = ReadEvent<KDO_GameReconnectResVo>(socketVo);
    if (reply && reply->isReconnected)
        FindTableType();
    // Must come before OnGameReconnect, because OnCompleted and OnDiscarded decide by IsPlaying
    // and IsMatching. A flag left over from an earlier match would lead them to compare the reply
    // with a table that is no longer played.
    Reset();
    OnGameReconnect();
    gameSignals->GameReconnected.Dispatch();
}

void KDO_ReconnectGameCommand::FindTableType()
{
    // A missing config and an unknown id both leave the type empty. That is logged, and the
    // reconnection goes on.
    gameplayModel->TableType = gameModel->Config ? gameModel->Config->GetTableById(reply->tableTypeId) : std::nullopt;
    if (!gameplayModel->TableType)
        LogError("Execute", "'TableType' is not found for the given tableTypeId: '{0}'", reply->tableTypeId);
}

void KDO_ReconnectGameCommand::Reset()
{
    // An open scene or the waiting screen shows that a match or search is still running, so its
    // flags are kept.
    if (IsSceneLoaded() || panelModel->CurrentScreen == KDO_ScreenNames::JOINWAITING_SCREEN)
        return;
    gameplayModel->SetIsPlaying(false);
    gameplayModel->SetIsMatching(false);
    MVK_Debug::Log("<KDO_GameReconnectCommand/Reset> Force Resetting both 'gameplayModel.IsPlaying' and "
                   "'gameplayModel.IsMatching' to [False] as game is not running currently.");
}

void KDO_ReconnectGameCommand::OnGameReconnect()
{
    const auto log = [](const QString& format, const auto&... values) {
        MVK_Debug::LogFormat("<KDO_GameReconnectCommand/OnGameReconnect> " + format, values...);
    };
    // Must stay the first check, since the steps below dereference the reply.
    if (!reply) {
        log("Ignoring this as 'gameReconnectResVo' is null.");
        CloseGameToLobby();
        return;
    }
    log("gameplayModel.IsPlaying: [{0}], gameplayModel.IsMatching: [{1}]", gameplayModel->IsPlaying(),
        gameplayModel->IsMatching());
    if (!reply->isReconnected) {
        log("isReconnected [{0}] and game scene is open [{1}]", false, IsSceneLoaded());
        // Without an open scene the player is not in a match, and stays on the current screen.
        if (IsSceneLoaded())
            CloseGameToLobby();
    } else if (reply->status.isEmpty()) {
        log("isReconnected [{0}], Ignoring this as 'gameReconnectResVo.status' is null or empty.", true);
        CloseGameToLobby();
    } else {
        StartReconnection();
    }
}

void KDO_ReconnectGameCommand::StartReconnection()
{
    // Popups and dialogs are cleared for any status, before the branch for it opens something new.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    if (reply->status == KDO_TableStatus::Started)
        ResumeMatch();
    else if (reply->status == KDO_TableStatus::Waiting)
        ResumeSearch();
    else if (reply->status == KDO_TableStatus::Completed)
        OnCompleted();
    else if (reply->status == KDO_TableStatus::Discarded)
        OnDiscarded();
}

void KDO_ReconnectGameCommand::ResumeMatch()
{
    if (!reply->table) {
        LogError("Execute", "A started match without its table");
        CloseGameToLobby();
        return;
    }
    // Refers to this command's own reply and not to the model, so it stays valid when CloseGame
    // clears the model.
    const KDO_TableVo& table = *reply->table;
    // Another table has other seats, so the open board cannot be brought up to date.
    if (IsSceneLoaded() && table.tableId != gameplayModel->TableId())
        gameSignals->CloseGame.Dispatch();

    // The model is filled after the possible CloseGame, whose command clears it, and before
    // SyncTable or OpenGame, whose commands read it.
    gameplayModel->UpdateGameReconnectVoData(*reply);
    gameplayModel->CurrentTable = table;
    gameplayModel->SetReconnected(true);
    gameplayModel->SetGameMode(table.GetGameMode());
    gameplayModel->WinAmount = ToFloat(table.winningAmount);
    gameplayModel->EntryAmount = ToFloat(table.joinFee);
    // The scene is asked for again, because CloseGame may have unloaded it. An open board is
    // synced in place; otherwise the scene is loaded, where false means that it is no preload.
    if (IsSceneLoaded())
        gameSignals->SyncTable.Dispatch();
    else
        gameSignals->OpenGame.Dispatch(false);
}

void KDO_ReconnectGameCommand::ResumeSearch()
{
    // Comes first, because KDO_CloseGameCommand clears the gameplay model that the lines below
    // fill.
    gameSignals->CloseGame.Dispatch();
    gameplayModel->SetReconnected(true);
    gameplayModel->SetGameMode(ToGameMode(reply->gameType));
    gameplayModel->WinAmount = ToFloat(reply->winningAmount);
    gameplayModel->EntryAmount = ToFloat(reply->joinFee);
    gameplayModel->GamePlayerCount = reply->roomSize;
    gameplayModel->matchMakingUserDetails = reply->usernames;
    // If the server's deadline is 12 seconds away, the search gets 12 + 5 = 17.
    gameplayModel->SetTimeout(appModel->ServerTime.GetTimeSpan(reply->timeout) + SearchGrace);
    OpenScreen(KDO_ScreenNames::JOINWAITING_SCREEN);
}

void KDO_ReconnectGameCommand::OnCompleted()
{
    // Outside a match the table has to come from the reply, so without one there is no result to
    // show. During a match the current table is used, provided that its id agrees; the result of
    // another table is only logged, and the match stays open.
    if (!gameplayModel->IsPlaying()) {
        MVK_Debug::LogWarning("Table is closed " + reply->tableId);
        if (!reply->table) {
            CloseGameToLobby();
            return;
        }
        gameplayModel->CurrentTable = reply->table;
        // The amount of the reply itself replaces the one that came inside its table.
        gameplayModel->CurrentTable->winningAmount = reply->winningAmount;
        gameplayModel->SetGameMode(reply->table->GetGameMode());
        ShowResultScreen();
    } else if (IsCurrentTable()) {
        MVK_Debug::Log("Table is closed " + reply->tableId);
        ShowResultScreen();
    } else {
        LogOtherTable();
    }
}

void KDO_ReconnectGameCommand::ShowResultScreen()
{
    gameSignals->CloseGame.Dispatch();
    // The same event is read a second time, as a game result. If that fails, an empty record
    // stands in, and the winner is judged by the reply alone.
    const auto result = ReadEvent<KDO_GameCompletedResVo>(socketVo).value_or(KDO_GameCompletedResVo());
    gameplayModel->gameCompletedResVo = std::make_shared<KDO_GameCompletedResVo>(result);
    gameplayModel->isResultWatched = false;

    // CurrentTable must be set by now: OnCompleted has either stored it or matched its id, and the
    // CloseGame above has to leave it in place.
    KDO_TableVo& table = *gameplayModel->CurrentTable;
    gameplayModel->SetPlayerId(table.myPlayerId);
    // Either source can name the winner. The test for an empty id keeps a player without one from
    // equalling a winner that was left empty.
    const bool hasWon =
        !table.myPlayerId.isEmpty() && (reply->winner == table.myPlayerId || result.winners.contains(table.myPlayerId));
    if (hasWon)
        table.winningAmount = reply->winningAmount;
    OpenScreen(hasWon ? KDO_ScreenNames::WINNER_SCREEN : KDO_ScreenNames::LOST_SCREEN);
}

void KDO_ReconnectGameCommand::OnDiscarded()
{
    // During a search there is no table to compare, so the discard is passed on at once. During a
    // match it must be about the current table. With neither running, nothing happens.
    if (gameplayModel->IsMatching() || (gameplayModel->IsPlaying() && IsCurrentTable()))
        gameSignals->GameDiscarded.Dispatch();
    else if (gameplayModel->IsPlaying())
        LogOtherTable();
}

bool KDO_ReconnectGameCommand::IsCurrentTable() const
{
    return gameplayModel->CurrentTable && gameplayModel->TableId() == reply->tableId;
}

void KDO_ReconnectGameCommand::LogOtherTable() const
{
    MVK_Debug::LogErrorFormat("Current table ID {0} is not matching with the reconnected game table ID {1}",
                              gameplayModel->TableId(), reply->tableId);
}

} // namespace ostrel::ludo

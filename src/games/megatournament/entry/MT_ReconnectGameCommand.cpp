/*
 * Handles the server's reconnection answer by resuming the game, closing it with its result,
 * asking once more or going back to the lobby. Execute parses the answer and branches on whether
 * the player was in a game; both branches share StartReconnection, which picks Resume or
 * ShowResult by status. The stored playing flag and the loaded scene can disagree, for example
 * after a restart, so Reset brings them into line first.
 */
#include "games/megatournament/entry/MT_ReconnectGameCommand.h"

#include "core/socket/ReadEvent.h"
#include "platform/scene/Stage.h"

namespace ostrel::megatournament {
namespace {

bool IsSceneLoaded()
{
    return Stage::Get().IsSceneLoaded(MT_SceneNames::Game);
}

void LogReconnect(const QString& format, const auto&... values)
{
    MVK_Debug::LogFormat("<MT_GameReconnectCommand/OnGameReconnect> " + format, values...);
}

} // namespace

void MT_ReconnectGameCommand::Execute()
{
    Retain();
    MVK_Debug::Log("MT Game Reconnect Command");
    gameReconnectResVo = ReadEvent<MT_TournamentGameReconnectResVo>(MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0));
    if (!gameReconnectResVo) {
        LogReconnect("Ignoring this as 'gameReconnectResVo' is null.");
        Reset();
        gameSignals->RemoveBlocker.Dispatch();
        OpenScreen(LobbyScreen());
        Fail();
        return;
    }
    // Read before Reset, which may clear the flag. After a restart in mid-game the stored flag is
    // true with no scene loaded: wasPlaying stays true and OnPlaying runs, while the model already
    // says false.
    const bool wasPlaying = gameplayModel->IsPlaying();
    LogReconnect("gameplayModel.IsPlaying: {0}", wasPlaying);
    Reset();
    if (wasPlaying)
        OnPlaying();
    else
        OnNotPlaying();
}

// Clears the playing flag when the game's scene is not loaded; with the scene loaded the flag
// stays as it is.
void MT_ReconnectGameCommand::Reset()
{
    if (IsSceneLoaded())
        return;
    gameplayModel->SetIsPlaying(false);
    MVK_Debug::Log("<MT_GameReconnectCommand/Reset> Force Resetting 'gameplayModel.IsPlaying' to [False] as game is "
                   "not running currently.");
}

// Sorts the answer for a player who was in a game. Reconnected with "started" goes on to
// StartReconnection, and reconnected with an empty status goes to the lobby. Not reconnected, it
// needs a known table to ask again.
void MT_ReconnectGameCommand::OnPlaying()
{
    const MT_TournamentGameReconnectResVo& reply = *gameReconnectResVo;
    if (reply.isReconnected && !reply.status.isEmpty())
        return StartReconnection();
    if (reply.isReconnected) {
        LogReconnect("isReconnected [{0}], Ignoring this as 'gameReconnectResVo.status' is null or empty.", true);
        return CloseToLobby();
    }
    if (!gameplayModel->CurrentTable) {
        LogReconnect("isReconnected [{0}], Ignoring this as 'gameplayModel.CurrentTable' is null.", false);
        gameSignals->RemoveBlocker.Dispatch();
        if (IsSceneLoaded())
            CloseGameToLobby();
        return;
    }
    // This flag ends the loop: an answer without it sends one "forceReconnect", and the answer to
    // that carries the flag and falls through to the lobby.
    if (!reply.forceReconnect) {
        // The server's next "reconnectGame" runs this command again.
        Connection().Send(MT_SocketConstants::MT_RequestEndpoints::ForceReconnect, MT_ForceReconnectReqVo(TableId()));
        return;
    }
    MVK_Debug::LogError("Limiting force reconnect, current response is " + reply.ToJson());
    CloseToLobby();
}

// The game is closed only if its scene is loaded; the lobby opens and the blocker goes in either
// case.
void MT_ReconnectGameCommand::CloseToLobby()
{
    if (IsSceneLoaded())
        CloseGame();
    OpenScreen(LobbyScreen());
    gameSignals->RemoveBlocker.Dispatch();
}

// With no game under way there is no table to ask for again, so an answer that cannot be resumed
// just lifts the blocker.
void MT_ReconnectGameCommand::OnNotPlaying()
{
    if (gameReconnectResVo->isReconnected && !gameReconnectResVo->status.isEmpty())
        return StartReconnection();
    LogReconnect("isReconnected [{0}], Ignoring this as 'gameReconnectResVo.status' is null or empty.",
                 gameReconnectResVo->isReconnected);
    gameSignals->RemoveBlocker.Dispatch();
}

void MT_ReconnectGameCommand::StartReconnection()
{
    // Both layers are emptied first, so that no popup or dialog stays over the game or the result.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    if (gameReconnectResVo->status == MT_TableStatus::Started)
        Resume();
    else if (gameReconnectResVo->status == MT_TableStatus::Completed)
        ShowResult();
}

void MT_ReconnectGameCommand::Resume()
{
    const MT_TournamentGameReconnectResVo& reply = *gameReconnectResVo;
    // Without its table there is nothing to lay out.
    if (!reply.tableInfo || reply.tableInfo->tableId.isEmpty()) {
        LogError("Resume", "A started game without its table");
        CloseToLobby();
        Fail();
        return;
    }
    // The whole answer is kept for the table's sync. It must be stored, and the reconnected flag
    // set, before OpenGame: the model's Clear(true) drops the answer when the flag is false.
    gameplayModel->UpdateGameReconnectVoData(reply);
    gameplayModel->CurrentTable = reply.tableInfo;
    // Without tournament data a default item is used, so the fee and prize pool of an earlier
    // entry do not linger.
    const MT_TournamentItem tournament = reply.tournamentData.value_or(MT_TournamentItem());
    gameplayModel->EntryAmount = tournament.joinFee;
    gameplayModel->prizePool = tournament.totalPrizePool;
    gameplayModel->SetReconnected(true);
    // A loaded scene is synced in place; otherwise the scene is opened.
    if (IsSceneLoaded())
        gameSignals->SyncTable.Dispatch();
    else
        gameSignals->OpenGame.Dispatch(false);
    Release();
}

void MT_ReconnectGameCommand::ShowResult()
{
    // Reset has run by now, so the flag is true only if the player was in a game and its scene is
    // still loaded.
    if (!gameplayModel->IsPlaying()) {
        MVK_Debug::Log("Reconnection> Game completed but user is not playing. Exiting without any action");
        return;
    }
    MVK_Debug::Log("Table is closed and result is "
                   + (gameReconnectResVo->gameResult ? gameReconnectResVo->gameResult->ToJson() : QString("null")));
    // The result may be absent; the signal then carries an empty optional, as CloseGame does for a
    // game that ends without a result.
    gameSignals->CloseGame.Dispatch(gameReconnectResVo->gameResult);
    Fail();
}

} // namespace ostrel::megatournament

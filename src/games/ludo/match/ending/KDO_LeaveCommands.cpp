/*
 * Carries out players' departures and asks about those that went unheard. KDO_LeaveTableResCommand
 * handles one id: our own closes the game and opens a lost screen, while another seated player is
 * cleared from the board and the table by a routine. KDO_PlayerLeftQueryCommand fetches a list of
 * ids and dispatches LeaveTable for each, without the animation.
 */
#include "games/ludo/match/ending/KDO_LeaveCommands.h"

#include "core/socket/ReadEvent.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"

namespace ostrel::ludo {

using namespace KDO_SocketConstants;

namespace {

constexpr double LeftMarkSeconds = 5;

} // namespace

void KDO_LeaveTableResCommand::Execute()
{
    MVK_Debug::Log("Leave Table Res Command");
    const QString playerId = MVK_SignalDataParser::Parse<KDO_LeaveTableResVo>(data, 0).player;
    if (playerId.isEmpty()) {
        MVK_Debug::LogError("player id is empty");
    } else if (playerId == gameplayModel->MyPlayerId()) {
        MVK_Debug::Log("<KDO_LeaveTableResCommand/Execute>player id is equal to myPlayerId " + playerId);
        LeaveMatch();
    } else if (KDO_PlayerSeat::Of(boardModel->FindPlayer(playerId))) {
        // Only this branch outlives Execute, since the routine may pause for five seconds; the
        // routine releases the command at its end. A player without a seat is ignored.
        Retain();
        StartRoutine(RemovePlayer(playerId, MVK_SignalDataParser::Parse<bool>(data, 1)));
    }
}

void KDO_LeaveTableResCommand::LeaveMatch()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    gameSignals->CloseGame.Dispatch();
    const bool isTournament = gameplayModel->gameMode() == KDO_GameMode::tournament;
    OpenScreen(isTournament ? KDO_ScreenNames::TOURNAMENT_LOST_SCREEN : KDO_ScreenNames::LOST_SCREEN);
}

// The id is taken by value because the routine goes on after Execute, and the string it was called
// with, are gone.
Routine KDO_LeaveTableResCommand::RemovePlayer(QString playerId, bool showAnimation)
{
    const Ref<KDO_Player> player = boardModel->FindPlayer(playerId);
    if (showAnimation) {
        player->PlayerLeftAnimation(true);
        co_await Seconds(LeftMarkSeconds);
    }
    // Reached with and without the animation, so the mark is switched off in both cases before the
    // seat is cleared.
    player->PlayerLeftAnimation(false);
    player->DisablePawns();
    player->DisableSeat();
    player->Seat->ShallEnableScore(false);
    // The table is looked up only now, after the pause, and may be missing. Removing by id does
    // nothing if the player is no longer listed.
    if (auto& table = gameplayModel->CurrentTable)
        table->players.removeIf([&](const KDO_BoardPlayerVo& seated) { return seated.playerId == playerId; });
    Release();
}

void KDO_PlayerLeftQueryCommand::Execute()
{
    // A question sent while down is dropped; the sync that follows the connect asks it.
    if (!Connection().IsConnected())
        return;
    Retain();
    connection.Listen(KDO_ResponseEndpoints::PlayerLeftListRes, this, &KDO_PlayerLeftQueryCommand::OnPlayerLeftList);
    // An answer lost with the connection never comes; the table's sync after it asks again.
    connection.ListenOwn(socketSignals->Disconnected, this, &KDO_PlayerLeftQueryCommand::StopWaiting);
    // Sent last, once both listeners can catch the answer or the drop.
    SendForTable(KDO_RequestEndpoints::GetPlayerLeftListReq);
}

void KDO_PlayerLeftQueryCommand::OnPlayerLeftList(const MVK_SocketVo& event)
{
    // Released first: our own leave closes the game, and with it this command's listeners.
    StopWaiting();
    // An answer that cannot be read falls back to a default record instead of stopping the
    // handler.
    const auto left = ReadEvent<KDO_PlayerLeftResVo>(event).value_or(KDO_PlayerLeftResVo());
    for (const QString& playerId : left.playerIds)
        gameSignals->LeaveTable.Dispatch(KDO_LeaveTableResVo(playerId), false);
}

// Ends the wait for an answer and for a drop alike, removing both listeners whichever of them
// fired. The check keeps a command that is no longer retained from being released again.
void KDO_PlayerLeftQueryCommand::StopWaiting()
{
    connection.StopListening(KDO_ResponseEndpoints::PlayerLeftListRes);
    connection.StopListening(socketSignals->Disconnected);
    if (IsRetained())
        Release();
}

} // namespace ostrel::ludo

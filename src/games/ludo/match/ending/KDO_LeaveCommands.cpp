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

Routine KDO_LeaveTableResCommand::RemovePlayer(QString playerId, bool showAnimation)
{
    const Ref<KDO_Player> player = boardModel->FindPlayer(playerId);
    if (showAnimation) {
        player->PlayerLeftAnimation(true);
        co_await Seconds(LeftMarkSeconds);
    }
    player->PlayerLeftAnimation(false);
    player->DisablePawns();
    player->DisableSeat();
    player->Seat->ShallEnableScore(false);
    if (auto& table = gameplayModel->CurrentTable)
        table->players.removeIf([&](const KDO_BoardPlayerVo& seated) { return seated.playerId == playerId; });
    Release();
}

void KDO_PlayerLeftQueryCommand::Execute()
{
    Retain();
    Connection().AddListener(KDO_ResponseEndpoints::PlayerLeftListRes, this,
                             &KDO_PlayerLeftQueryCommand::OnPlayerLeftList);
    SendForTable(KDO_RequestEndpoints::GetPlayerLeftListReq);
}

void KDO_PlayerLeftQueryCommand::OnPlayerLeftList(const MVK_SocketVo& event)
{
    Connection().RemoveListener(KDO_ResponseEndpoints::PlayerLeftListRes, this);
    const auto left = ReadEvent<KDO_PlayerLeftResVo>(event).value_or(KDO_PlayerLeftResVo());
    for (const QString& playerId : left.playerIds)
        gameSignals->LeaveTable.Dispatch(KDO_LeaveTableResVo(playerId), false);
    Release();
}

} // namespace ostrel::ludo

/*
 * Carries a search from the join to its end. Joining and reconnecting both fill the gameplay model
 * and then open the waiting screen, which works from that model. Leaving is split in two: the
 * request command stays alive until the server answers, and passes the result through a signal to
 * the command that returns to the lobby. The last command switches the subscription to other
 * players' searches.
 */
#include "games/ludo/search/KDO_SearchCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"

namespace ostrel::ludo {
namespace {

using namespace KDO_SocketConstants;

// Ignores case, so "Quick" and "quick" give the same mode. Any type that matches neither classic
// nor quick counts as furious4, an unknown one included.
KDO_GameMode GetGameMode(const KDO_TableTypeVo& table)
{
    for (const KDO_GameMode mode : {KDO_GameMode::classic, KDO_GameMode::quick}) {
        if (table.tableType.compare(NameOf(mode), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return KDO_GameMode::furious4;
}

} // namespace

void KDO_JoinTableCommand::Execute()
{
    JoinCommand::Execute();
    const auto table = MVK_SignalDataParser::Parse<KDO_TableTypeVo>(data, 0);
    const float fee = ToFloat(table.amount);
    // The checks stop at the first that fails. They come before any write to the model, so a
    // refused join leaves the values of the previous search in place.
    if (!CanPlayTable(table.IsFreeTable(), MVK_PopupNames::CONFIRMATION_POPUP)
        || !CanPay(Widen(fee), KDO_PopupNames::LOW_BALANCE_POPUP) || !IsSignedIn())
        return;

    const auto color = ParsePlayerColor(QString::number(appModel->PersistentData.selectedPawnId));
    gameplayModel->SetGameMode(GetGameMode(table));
    gameplayModel->SetTimeout(KDO_SearchTimes::Initial);
    gameplayModel->CanSendFindTableRequest = true;
    // Blue stands in when the stored pawn id does not name a color.
    gameplayModel->SetPlayerColor(color.value_or(KDO_PlayerColors::Blue));
    gameplayModel->EntryAmount = fee;
    gameplayModel->GamePlayerCount = table.maxPlayer;
    gameplayModel->WinAmount = table.maxWinAmount;
    gameplayModel->TableType = table;
    // Opened last, so that the screen finds the model complete.
    OpenScreen(KDO_ScreenNames::JOINWAITING_SCREEN);
}

void KDO_JoinWaitingReconnectCommand::Execute()
{
    MVK_Command::Execute();
    // Popups and dialogs are cleared even if the search turns out to be over and no screen is
    // opened below.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    MVK_Debug::Log("<KDO_JoinWaitingReconnectCommand/Execute>Join Waiting Reconnect Command");

    const auto search = ReadEvent<KDO_JoinWaitingReconnectResVo>(MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0));
    // Comes before the early return, so the model is also told of a reply that could not be read.
    gameplayModel->UpdateJoinWaitingReconnectVoData(search);
    // An unreadable reply counts as no time left and ends here, just like a deadline that has
    // passed.
    const double secondsLeft = search ? appModel->ServerTime.GetTimeSpan(search->timeout) : 0;
    if (secondsLeft <= 0)
        return;
    gameplayModel->SetGameMode(ToGameMode(search->type));
    // With 12 seconds left on the server, the screen counts down from 17. The test above uses the
    // time without the grace, so a search that is already over is not opened for its 5 extra
    // seconds.
    gameplayModel->SetTimeout(secondsLeft + KDO_SearchTimes::Grace);
    gameplayModel->WinAmount = ToFloat(search->winningAmount);
    gameplayModel->EntryAmount = ToFloat(search->betAmount);
    gameplayModel->GamePlayerCount = search->roomSize;
    OpenScreen(KDO_ScreenNames::JOINWAITING_SCREEN);
}

void KDO_LeaveWaitingTableReqCommand::Execute()
{
    MVK_Command::Execute();
    // The answer comes after Execute has returned, so the command has to be kept until Finish
    // releases it.
    Retain();
    MVK_Debug::Log("LeaveWaitingTableReqCommand");
    connection.ListenOwn(socketSignals->Exception, this, &KDO_LeaveWaitingTableReqCommand::OnException);
    connection.Listen(KDO_ResponseEndpoints::LeaveWaitingTableRes, this, &KDO_LeaveWaitingTableReqCommand::OnAnswer);
    // Sent after both listeners are in place, so that neither an answer nor a refusal can be
    // missed.
    socketService->Ludo().Send(KDO_RequestEndpoints::LeaveWaitingTableReq, MVK_SocketVo());
}

void KDO_LeaveWaitingTableReqCommand::Release()
{
    // Undoes both listeners of Execute before the base releases the command, so that a later event
    // does not reach it.
    connection.StopListening(socketSignals->Exception);
    connection.StopListening(KDO_ResponseEndpoints::LeaveWaitingTableRes);
    MVK_Command::Release();
}

void KDO_LeaveWaitingTableReqCommand::OnAnswer(const MVK_SocketVo& socketVo)
{
    // An answer that cannot be read still finishes the command, with a default record, instead of
    // leaving it waiting.
    Finish(ReadEvent<KDO_LeaveWaitingTableResVo>(socketVo).value_or(KDO_LeaveWaitingTableResVo()));
}

void KDO_LeaveWaitingTableReqCommand::OnException(const MVK_SocketVo& socketVo)
{
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(socketVo);
    // Exceptions of other requests arrive here too. One counts as a refusal to leave if its cause
    // names the reply that this command waits for.
    if (refusal && refusal->cause == KDO_ResponseEndpoints::LeaveWaitingTableRes)
        Finish({.status = false});
}

void KDO_LeaveWaitingTableReqCommand::Finish(const KDO_LeaveWaitingTableResVo& answer)
{
    gameSignals->LeaveWaitingTable.Dispatch(answer);
    Release();
}

void KDO_LeaveWaitingTableResCommand::Execute()
{
    MVK_Command::Execute();
    const bool hasLeft = MVK_SignalDataParser::Parse<KDO_LeaveWaitingTableResVo>(data, 0).status;
    MVK_Debug::LogFormat("LeaveWaitingTableResCommand: {0}", hasLeft ? "True" : "False");
    // The answer may come after the player has moved to another screen; the game is then neither
    // closed nor replaced by the lobby.
    if (!hasLeft || panelModel->CurrentScreen != KDO_ScreenNames::JOINWAITING_SCREEN)
        return;
    gameSignals->CloseGame.Dispatch();
    OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
}

void KDO_PubSubOngoingGamesCommand::Execute()
{
    MVK_Command::Execute();
    const bool subscribes = MVK_SignalDataParser::Parse<bool>(data, 0);
    // Sends and ends without waiting; the entries are received by KDO_OngoingSearchMediator.
    socketService->Ludo().Send(subscribes ? KDO_RequestEndpoints::SubscribeMatchingTable
                                          : KDO_RequestEndpoints::UnsubscribeMatchingTable,
                               MVK_SocketVo());
}

} // namespace ostrel::ludo

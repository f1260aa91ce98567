/*
 * Carries out the table's commands, from joining to the round history. Joining checks the wallet
 * and the sign-in, notes the chosen kind of table in the game model and opens the gameplay screen;
 * the table request then stays alive until a matching time, a refusal or a search resumed
 * elsewhere ends it. Reconnecting and closing share the same model, which is reset before a
 * reconnected table is stored and after a closed one has been dealt with. Screens read the model,
 * so its values are set before the signal or screen that makes use of them.
 */
#include "games/rummy/commands/MYO_TableCommands.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "games/rummy/protocol/MYO_SocketConstants.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::rummy {

using namespace MYO_PanelConstants;

void MYO_JoinTableCommand::Execute()
{
    JoinCommand::Execute();
    const auto table = MVK_SignalDataParser::Parse<MYO_TableTypeVo>(data, 0);
    // The most that a round can cost, unrounded, since "N2" writes group separators.
    const double fee = Widen(ToFloat(table.pointValue)) * MYO_TableTypeVo::EntryPoints;
    // A point value of "0.5" gives a fee of 0.5 * 80 = 40. The sign-in is looked at only when the
    // wallet covers the fee, and a failure of either leaves the selected table as it was.
    if (!CanPay(fee, MYO_PopupNames::LOW_BALANCE_POPUP) || !IsSignedIn())
        return;
    gameModel->SelectedTableTypeVo = table;
    OpenScreen(MYO_ScreenNames::GAMEPLAY_SCREEN);
}

void MYO_JoinTableReqCommand::Execute()
{
    MVK_Command::Execute();
    const auto request = MVK_SignalDataParser::Parse<MYO_JoinTableReqVo>(data, 0);
    // The command has to outlive Execute to hear the answer; Finish holds the matching Release.
    // The listeners go in before the request is sent, so that no answer can come ahead of them.
    Retain();
    connection.Listen(MYO_SocketConstants::MYO_ResponseEndpoints::MATCHING_TIME, this,
                      &MYO_JoinTableReqCommand::OnMatchingTime);
    // The screen resumes a search of its own: then there is nothing to wait for.
    Listen(gameSignals->OnMatchingTable, &MYO_JoinTableReqCommand::Finish);
    connection.ListenOwn(socketSignals->Exception, this, &MYO_JoinTableReqCommand::OnException);
    connection.Send(MYO_SocketConstants::MYO_RequestEndpoints::JOIN_TABLE, request);
}

void MYO_JoinTableReqCommand::OnMatchingTime(const MVK_SocketVo& event)
{
    const auto matching = ReadEvent<MYO_MatchingTimeVo>(event);
    // Comes before the check, so that an unreadable answer also ends the wait. It also removes
    // this command's own OnMatchingTable listener, or the dispatch below would run Finish, and so
    // Release, a second time.
    Finish();
    if (!matching)
        return;
    gameModel->UpdateStatus(matching->gameStatus);
    gameModel->SetMatchingTimeOut(matching->timeout);
    gameSignals->OnMatchingTable.Dispatch();
}

void MYO_JoinTableReqCommand::OnException(const MVK_SocketVo& event)
{
    const auto exception = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    // Exceptions raised by other requests are passed over, and the wait goes on.
    if (!exception || exception->cause != MYO_SocketConstants::MYO_RequestEndpoints::JOIN_TABLE)
        return;
    Finish();
    MVK_ConfirmationPopupVo popup =
        TextNotice("MYO_Dialog_001", Markup::Escape(exception->message), MYO_PopupNames::CONFIRMATION_POPUP);
    popup.YesButtonText = "MYO_Dialog_002";
    OpenPanel(popup);
}

void MYO_JoinTableReqCommand::Finish()
{
    connection.StopListening(MYO_SocketConstants::MYO_ResponseEndpoints::MATCHING_TIME);
    connection.StopListening(socketSignals->Exception);
    StopListening(gameSignals->OnMatchingTable);
    Release();
}

void MYO_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    const auto envelope = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    // An envelope from another connection must not reset or close this table.
    if (!connection.IsOwn(envelope))
        return;
    const auto reply = ReadEvent<MYO_ReconnectionResVo>(envelope);
    // A reply that can't be read counts as not reconnected and takes the path below.
    if (reply && reply->isReconnected) {
        gameModel->ResetTable();
        gameModel->ReconnectedTable = envelope;
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer + 1);
        OpenScreen(MYO_ScreenNames::GAMEPLAY_SCREEN);
        return;
    }
    Log("Execute", "IsPlaying: {0}", appModel->IsPlaying);
    if (appModel->IsPlaying) {
        gameSignals->CloseGame.Dispatch();
        MVK_ConfirmationPopupVo popup = Notice("Common_006", "Confirmation_041", MYO_PopupNames::CONFIRMATION_POPUP);
        // Captures the signals object and not the command, which may be gone by the time the
        // button is pressed.
        popup.OnYesButtonClicked = [panelSignals = panelSignals.Get()] {
            auto lobby = std::make_shared<MVK_ScreenVo>(MYO_ScreenNames::LOBBY_SCREEN);
            panelSignals->OpenPanel.Dispatch(lobby);
        };
        OpenPanel(popup);
    }
    gameModel->ReconnectedTable.reset();
}

void MYO_CloseGameCommand::Execute()
{
    MVK_Command::Execute();
    // Nothing the table started may run on into the lobby or the next table.
    coroutineService->Game.StopAllRoutines();
    panelSignals->SetLandscape.Dispatch(false);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    OpenScreen(MYO_ScreenNames::LOBBY_SCREEN);
    if (!gameModel->IsPlayerLeftVoluntarily) {
        MVK_ConfirmationPopupVo popup(MYO_PopupNames::CONFIRMATION_POPUP);
        popup.Heading = "Common_005";
        popup.Message = "MYO_Gameplay_031";
        popup.YesButtonText = "Common_003";
        OpenPanel(popup);
    }
    // Comes last, so that the check above still reads how the player left.
    gameModel->ResetTable();
}

QString MYO_GetRoundHistoryCommand::Endpoint() const
{
    return MYO_BackendConstants::MYO_RequestEndpoints::ROUND_HISTORY;
}

QString MYO_GetRoundHistoryCommand::PopupName() const
{
    return MYO_PopupNames::ROUND_HISTORY_POPUP;
}

void MYO_GetRoundHistoryCommand::Deliver(const MVK_BackendResponseVo& response)
{
    gameSignals->SetRoundHistory.Dispatch(response);
}

} // namespace ostrel::rummy

/*
 * Takes the player from a chosen table type to a joined table, and back to the lobby. The first
 * command checks the choice, stores it in the game model and opens the gameplay screen; the second
 * sends the request and waits on the socket; the third closes the game and clears the table. The
 * waiting command retains itself, so each way of ending the wait has to go through `Release`.
 */
#include "games/callbreak/join/TKO_JoinCommands.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/protocol/TKO_SocketConstants.h"
#include "platform/text/Markup.h"

namespace ostrel::callbreak {

using namespace TKO_PanelConstants;
using namespace TKO_SocketConstants;

namespace {

const QString& GameplayScreen(bool landscape)
{
    return ByOrientation(landscape, TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT,
                         TKO_ScreenNames::GAMEPLAY_SCREEN_LANDSCAPE);
}

} // namespace

void TKO_JoinTableCommand::Execute()
{
    JoinCommand::Execute();
    const auto table = MVK_SignalDataParser::Parse<TKO_TableTypeVo>(data, 0);
    // The checks stop at the first that fails: free table, then balance, then sign-in. Nothing is
    // stored before all have passed, so a choice turned down leaves the model's former request as
    // it was.
    if (!CanPlayTable(table.IsFreeTable(), TKO_PopupNames::CONFIRMATION_POPUP)
        || !CanPay(ToDouble(table.amount), TKO_PopupNames::LOW_BALANCE_POPUP) || !IsSignedIn())
        return;
    // Set before the screen opens, because the joining banner is built from `JoinTableReqVo`.
    gameModel->JoinTableReqVo = TKO_JoinTableReqVo(table);
    gameModel->CurrentTableType = table;
    OpenScreen(GameplayScreen(gameModel->IsLandscapeOn()));
}

void TKO_JoinTableReqCommand::Execute()
{
    MVK_Command::Execute();
    request = MVK_SignalDataParser::Parse<TKO_JoinTableReqVo>(data, 0);
    // Keeps the command alive after `Execute` returns, until an answer, an exception or the end of
    // the screen releases it.
    Retain();
    // A screen replaced by another, as at a forced log-out, closes no panel.
    Listen(gameSignals->GameplayScreenRemoved, &TKO_JoinTableReqCommand::Release);
    connection.Listen(TKO_ResponseEndpoints::JOIN_TABLE, this, &TKO_JoinTableReqCommand::OnResposne);
    connection.ListenOwn(socketSignals->Exception, this, &TKO_JoinTableReqCommand::OnJoinTableExpection);
    // Sent last, with both socket listeners in place, so that no answer arrives unheard.
    Send();
}

void TKO_JoinTableReqCommand::Release()
{
    // Skipped when the command is not retained, so the check has to come before the base
    // `Release`.
    if (IsRetained())
        StopListening(gameSignals->GameplayScreenRemoved, &TKO_JoinTableReqCommand::Release);
    connection.StopListening(TKO_ResponseEndpoints::JOIN_TABLE);
    connection.StopListening(socketSignals->Exception);
    MVK_Command::Release();
}

void TKO_JoinTableReqCommand::Send()
{
    connection.Send(TKO_RequestEndpoints::JOIN_TABLE, request);
}

void TKO_JoinTableReqCommand::OnResposne(const MVK_SocketVo& socketVo)
{
    const auto answer = ReadEvent<TKO_JoinTableResVo>(socketVo);
    // An answer that can't be read counts as a refusal. The same request goes out again, and the
    // command stays retained with its listeners for the next answer.
    if (!answer || !answer->accepted)
        return Send();
    if (answer->table.tableId.isEmpty()) {
        // Every event of the table would be taken for another's, and the player could not even leave.
        LogError("OnResposne", "The join was accepted without its table");
        auto dialog = Notice("Common_005", "Confirmation_029", TKO_PopupNames::CONFIRMATION_POPUP);
        dialog.OnYesButtonClicked = Callback([this] { gameSignals->CloseGame.Dispatch(); });
        OpenPanel(std::move(dialog));
        return Release();
    }
    // The model takes the table before the signal goes out, so that whoever hears it finds the
    // table in `CurrentTable`.
    gameModel->OnJoinedTable(answer->table, answer->timeout);
    gameSignals->OnJoinedTable.Dispatch();
    Release();
}

void TKO_JoinTableReqCommand::OnJoinTableExpection(const MVK_SocketVo& socketVo)
{
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(socketVo);
    // The exception event is shared with other requests; only one caused by the join ends this
    // wait.
    if (!refusal || refusal->cause != TKO_RequestEndpoints::JOIN_TABLE)
        return;
    // Escaped, so that markup characters in the server's message show as plain text.
    auto dialog = TextNotice("Common_005", Markup::Escape(refusal->message), TKO_PopupNames::CONFIRMATION_POPUP);
    dialog.OnYesButtonClicked = Callback([this] { gameSignals->CloseGame.Dispatch(); });
    OpenPanel(std::move(dialog));
    Release();
}

void TKO_GameCloseCommand::Execute()
{
    MVK_Command::Execute();
    panelSignals->SetLandscape.Dispatch(false);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    OpenScreen(TKO_ScreenNames::LOBBY_SCREEN);
    // Leaves `CurrentTableType` in place, from which the lobby can offer the same table again.
    gameModel->ResetTable();
}

} // namespace ostrel::callbreak

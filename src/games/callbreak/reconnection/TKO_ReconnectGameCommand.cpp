/*
 * Handles the server's answer to a reconnect attempt. If the table still runs, the model is
 * prepared for it and the gameplay screen opens; otherwise a game that was being played is closed
 * and a notice leads to the lobby. The raw message is left in the model's ReconnectedTable on
 * success and cleared on failure.
 */
#include "games/callbreak/reconnection/TKO_ReconnectGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "games/callbreak/TKO_Constants.h"

namespace ostrel::callbreak {

using namespace TKO_PanelConstants;

void TKO_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    const auto socketVo = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    if (!connection.IsOwn(socketVo))
        return;
    const auto reconnection = ReadEvent<TKO_ReconnectionResVo>(socketVo);
    if (reconnection && reconnection->isReconnected) {
        // The reset comes before the assignments below, so that it cannot wipe what they store.
        gameModel->ResetTable();
        gameModel->JoinTableReqVo = TKO_JoinTableReqVo(reconnection->table.tableType);
        // Play again joins what was played, also after a restart.
        gameModel->CurrentTableType = reconnection->table.tableType;
        // Must be set before the screen opens, so that the screen can find it.
        gameModel->ReconnectedTable = socketVo;
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        const bool landscape = gameModel->IsLandscapeOn();
        OpenScreen(ByOrientation(landscape, TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT,
                                 TKO_ScreenNames::GAMEPLAY_SCREEN_LANDSCAPE));
        return;
    }
    // Reached by a message that could not be read as well as by a plain refusal.
    Log("Execute", "IsPlaying: {0}", appModel->IsPlaying);
    if (appModel->IsPlaying) {
        gameSignals->CloseGame.Dispatch();
        OpenGameOverConfirmationPopup();
    }
    gameModel->ReconnectedTable.reset();
}

void TKO_ReconnectGameCommand::OpenGameOverConfirmationPopup()
{
    auto dialog = Notice("Common_006", "Confirmation_041", TKO_PopupNames::CONFIRMATION_POPUP);
    // The lobby opens from the dialog's Yes button, not straight away.
    dialog.OnYesButtonClicked = Callback(&TKO_ReconnectGameCommand::OpenLobbyScreen);
    OpenPanel(std::move(dialog));
}

void TKO_ReconnectGameCommand::OpenLobbyScreen()
{
    OpenScreen(TKO_ScreenNames::LOBBY_SCREEN);
}

} // namespace ostrel::callbreak

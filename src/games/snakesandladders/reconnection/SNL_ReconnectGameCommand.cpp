/*
 * Handles the server's answer to a reconnect and decides where the player goes next. A table that
 * is still running is put into the game model and the gameplay screen is opened to replay it.
 * Otherwise a player who was in a game gets a popup whose button leads to the lobby.
 */
#include "games/snakesandladders/reconnection/SNL_ReconnectGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_DialogVo.h"
#include "core/panels/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "games/snakesandladders/model/SNL_Constants.h"

namespace ostrel::snakesandladders {

using namespace SNL_PanelConstants;

void SNL_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    const auto envelope = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    // An envelope that is not this connection's own leaves the model and the panels untouched.
    if (!connection.IsOwn(envelope))
        return;
    const auto answer = ReadEvent<SNL_ReconnectGameResVo>(envelope);
    if (answer && answer->isReconnected) {
        gameModel->SelectedTable = answer->tableType;
        // Set before the screen opens, because the gameplay mediator reads and clears it while it
        // registers.
        gameModel->ReconnectedTable = envelope;
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::POPUP_LAYER);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DIALOG_LAYER);
        OpenScreen(SNL_ScreenNames::GAMEPLAY_SCREEN);
        return;
    }
    MVK_Debug::LogFormat("<SNL_ReconnectGameCommand/Execute> IsPlaying: {0}", appModel->IsPlaying);
    if (appModel->IsPlaying) {
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::POPUP_LAYER);
        OpenGameOverConfirmationPopup();
    }
    // A leftover envelope would make the next gameplay screen replay it instead of asking to join
    // a table.
    gameModel->ReconnectedTable.reset();
}

void SNL_ReconnectGameCommand::OpenGameOverConfirmationPopup()
{
    MVK_ConfirmationPopupVo dialog(SNL_PopupNames::CONFIRMATION_POPUP);
    dialog.Heading = "Common_006";
    dialog.Message = "Confirmation_041";
    dialog.YesButtonText = "Common_003";
    dialog.OnYesButtonClicked = Callback([this] { OpenScreen(SNL_ScreenNames::LOBBY_SCREEN); });
    OpenPanel(dialog);
}

} // namespace ostrel::snakesandladders

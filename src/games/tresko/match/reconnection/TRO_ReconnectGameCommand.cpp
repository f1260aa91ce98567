/*
 * Acts on a join answer for this game's own connection. If the answer marks the player as
 * reconnected, the table type and the event itself go into the game model and the gameplay screen
 * opens. Otherwise the stored event is dropped, and a player still marked as playing gets a notice
 * that leads to the lobby.
 */
#include "games/tresko/match/reconnection/TRO_ReconnectGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelConstants.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/model/TRO_IGameModel.h"

namespace ostrel::tresko {

using namespace TRO_PanelConstants;

void TRO_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    const auto socketVo = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    if (!connection.IsOwn(socketVo))
        return;
    const auto table = ReadEvent<TRO_JoinTableResponseVo>(socketVo);
    if (table && table->isReconnected) {
        gameModel->TableType = table->tableType.GetTableType();
        gameModel->SelectedTable = table->tableType;
        // The model is filled before the screen opens, so that the screen can find the event as
        // soon as it starts.
        gameModel->ReconnectedTable = socketVo;
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        OpenScreen(TRO_ScreenNames::GameplayScreen);
        return;
    }
    Log("Execute", "IsPlaying: {0}", appModel->IsPlaying);
    if (appModel->IsPlaying) {
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        MVK_ConfirmationPopupVo dialog = Notice("Common_006", "Confirmation_041", TRO_PopupNames::ConfirmationPopup);
        dialog.OnYesButtonClicked = Callback([this] { OpenScreen(TRO_ScreenNames::LobbyScreen); });
        OpenPanel(dialog);
    }
    // An event kept from an earlier reconnect would otherwise outlive this answer.
    gameModel->ReconnectedTable.reset();
}

} // namespace ostrel::tresko

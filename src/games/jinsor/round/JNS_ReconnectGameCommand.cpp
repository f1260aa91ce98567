/*
 * Decides what a reconnect reply for Jinsor leads to: resuming the round, refusing it for lack of
 * balance, or telling the player that it is gone. A round to resume is handed over through the
 * game model, which the round screen reads when it opens.
 */
#include "games/jinsor/round/JNS_ReconnectGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

namespace ostrel::jinsor {

using namespace JNS_PanelConstants;

void JNS_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    const auto socketVo = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    if (!connection.IsOwn(socketVo))
        return;
    auto record = ReadEvent<JNS_ReconnectResponseVo>(socketVo);
    if (!record)
        return;

    if (record->IsReconnected()) {
        // A player already in the round has paid the stake and resumes whatever the balance.
        // Anyone else needs enough to join, and is turned away before the model is touched.
        if (record->playerState != JNS_GameplayConstants::JNS_PlayerStatus::PLAYING
            && !appModel->Profile.wallet.CanJoinTable(1))
            return OpenInsufficientBalancePopup();
        record->Initialize();
        gameModel->PlayerState = record->playerState;
        // The record is moved away here, so its state is read before. Both must be in the model
        // before OpenScreen, where the mediator looks for them.
        gameModel->ReconnectResponseVo = std::move(record);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        OpenScreen(JNS_ScreenNames::GAMEPLAY_SCREEN);
        return;
    }

    Log("Execute", "IsPlaying: {0}", appModel->IsPlaying);
    // A record still held means that a round was known before this reply, so the check has to
    // precede the reset below.
    if (appModel->IsPlaying && gameModel->ReconnectResponseVo) {
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        auto dialog = Notice("Common_006", "Confirmation_041", JNS_PopupNames::CONFIRMATION_POPUP);
        OpenPanel(dialog);
    }
    gameModel->ReconnectResponseVo.reset();
}

void JNS_ReconnectGameCommand::OpenInsufficientBalancePopup()
{
    auto dialog = Notice("Confirmation_061", "Confirmation_116", JNS_PopupNames::CONFIRMATION_POPUP);
    dialog.OnYesButtonClicked = Callback([this] {
        Log("OnOkayClicked");
        appSignals->UnloadGame.Dispatch();
    });
    OpenPanel(dialog);
}

} // namespace ostrel::jinsor

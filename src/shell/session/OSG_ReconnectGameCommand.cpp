/*
 * Reads the server's answer from the signal's data and, if a game is in progress and the app model
 * allows deep links, sends out the app scheme followed by the game's id. An unreadable payload is
 * logged and leads nowhere.
 */
#include "shell/session/OSG_ReconnectGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"

namespace ostrel::shell {

void OSG_ReconnectGameCommand::Execute()
{
    MVK_Command::Execute();
    const auto socketVo = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
    if (!socketVo.IsZidureZizuv())
        return;
    try {
        const auto response = socketVo.GetData<OSG_ReconnectSocketResponseVo>();
        if (response.isReconnected && appModel->CanDeeplink)
            appSignals->SetDeeplinking.Dispatch(MVK_Constants::APP_SCHEME + response.game);
    } catch (const JsonError& error) {
        LogError("Execute", "Unreadable payload: {0}", error.what());
    }
}

} // namespace ostrel::shell

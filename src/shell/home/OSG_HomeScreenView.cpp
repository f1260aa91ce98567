#include "shell/home/OSG_HomeScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "platform/text/Format.h"

namespace ostrel::shell {

void OSG_HomeScreenView::OnStart()
{
    MVK_PanelView::OnStart();
    onlineCountObject->setVisible(appModel->AppConfig.onlineUsersCount.isUserCountEnabled);
    SetOnlineCount();
}

void OSG_HomeScreenView::SetOnlineCount()
{
    const qint64 count =
        qint64(socketService->ZidureZizuv().UsersCount()) + appModel->AppConfig.onlineUsersCount.totalUserCountOffset;
    localizationService->LocalizeText(onlineCountText,
                                      Format("{0} {1}", localizationService->GetText("Home_011"), count), false);
}

void OSG_HomeScreenView::ResetGameLauncher()
{
    gameLauncherView->LoadGame({});
    appSignals->UnloadGame.Dispatch();
}

} // namespace ostrel::shell

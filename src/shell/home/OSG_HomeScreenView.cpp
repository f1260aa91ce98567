#include "shell/home/OSG_HomeScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "platform/text/Format.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace ostrel::shell {

void OSG_HomeScreenView::OnStart()
{
    MVK_PanelView::OnStart();
    onlineCountObject->setVisible(appModel->AppConfig.onlineUsersCount.isUserCountEnabled);
    SetOnlineCount();
    KeepStillPartsAsPictures();
}

void OSG_HomeScreenView::KeepStillPartsAsPictures()
{
    // The window is drawn whole in every frame of a slide. A part kept as a picture of itself costs such a frame one
    // picture, in place of its every surface, shadow and text; it is painted again only when something in it changes.
    // The software renderer redraws only what changed, and has no use for it.
    QQuickWindow* shown = window();
    if (!shown || shown->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return;
    const auto fit = [this](QQuickItem* part) {
        QObject* layer = part->property("layer").value<QObject*>();
        if (!layer || !window())
            return;
        const QRectF area = part->boundingRect().adjusted(-ShadowReach, -ShadowReach, ShadowReach, ShadowReach);
        layer->setProperty("sourceRect", area);
        layer->setProperty("textureSize", (area.size() * pixelsPerUnit).toSize());
        layer->setProperty("enabled", true);
    };
    const auto fitAll = [this, fit] {
        if (!window())
            return;
        pixelsPerUnit = mapRectToScene(QRectF(0, 0, 1, 1)).width() * window()->effectiveDevicePixelRatio();
        for (const Ref<QQuickItem>& part : stillParts)
            fit(part.Get());
        Q_EMIT picturesChanged();
    };
    picturesKept = true;
    fitAll();
    for (const Ref<QQuickItem>& part : stillParts) {
        QQuickItem* item = part.Get();
        connect(item, &QQuickItem::widthChanged, item, [fit, item] { fit(item); });
        connect(item, &QQuickItem::heightChanged, item, [fit, item] { fit(item); });
    }
    connect(shown, &QWindow::widthChanged, this, fitAll);
    connect(shown, &QWindow::heightChanged, this, fitAll);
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

#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/text/Label.h"

namespace ostrel {

/// A badge with the latest round trip and the network's speed. It shows what an MVK_PingDetector reports.
class MVK_PingView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, infoText)
    SCENE_REF(QQuickItem, connectedSprite)
    SCENE_REF(QQuickItem, disconnectedSprite)

public:
    using MVK_EventView::MVK_EventView;

protected:
    void OnCreate() override;

private:
    void OnPingDetection(bool isReachable, int pingValue);
    void OnSpeedDetection(bool hasNetwork, const QString& speedValue);
    void SetInfo();

    bool isConnected = true;
    QString ping;
    QString speed;
};

} // namespace ostrel

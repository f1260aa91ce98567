/*
 * Keeps the latest ping and speed as texts and redraws the whole badge when either report arrives.
 * The sprites follow the network flag of the speed report; the verdict that comes with a ping is
 * ignored.
 */
#include "core/lobby/MVK_PingView.h"

#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"

namespace ostrel {

void MVK_PingView::OnCreate()
{
    Listen(appSignals->GetPingInfo, &MVK_PingView::OnPingDetection);
    Listen(appSignals->GetSpeedInfo, &MVK_PingView::OnSpeedDetection);
}

void MVK_PingView::OnPingDetection(bool /*isReachable*/, int pingValue)
{
    // A failed ping appears as its negative number, such as "-1 ms".
    ping = Format("{0} ms", pingValue);
    SetInfo();
}

void MVK_PingView::OnSpeedDetection(bool hasNetwork, const QString& speedValue)
{
    isConnected = hasNetwork;
    speed = speedValue;
    SetInfo();
}

void MVK_PingView::SetInfo()
{
    infoText->SetPlainText(Format("{0}\n{1}", ping, speed.toLower()));
    connectedSprite->setVisible(isConnected);
    disconnectedSprite->setVisible(!isConnected);
}

} // namespace ostrel

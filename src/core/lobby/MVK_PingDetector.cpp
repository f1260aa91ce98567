/*
 * Runs one routine that pings an address once a second, feeds the result to a verdict that is slow
 * to change, and dispatches both. Speed reports arrive separately through GetSpeed and carry the
 * service's own network flag, not the verdict. A failed ping can also swap the address for a spare
 * one.
 */
#include "core/lobby/MVK_PingDetector.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IConnectivityService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/device/Device.h"
#include "platform/device/Ping.h"

#include <QRandomGenerator>

namespace ostrel {
namespace {

constexpr int PING_THRESHOLD_FOR_DISCONNECTION_AND_RECONNECTION = 5;
constexpr double PingInterval = 1;

} // namespace

void PingVerdict::Add(int pingValue)
{
    // Zero contradicts neither verdict, so it clears the count: five failures, then 0, then 20
    // leave the verdict false with the count at 1.
    const bool contradicts = isConnected ? pingValue < 0 : pingValue > 0;
    if (!contradicts)
        pingCounter = 0;
    else if (++pingCounter >= PING_THRESHOLD_FOR_DISCONNECTION_AND_RECONNECTION)
        isConnected = !isConnected;
}

void MVK_PingDetector::OnStart()
{
    pingIpAddress = appModel->BuildConfig.pingAddress;
    pingIpAddresses = appModel->BuildConfig.alternativePingAddresses;
    StartRoutine(GetPing());
    connectivityService->StartSpeedDetection(Guard(&MVK_PingDetector::GetSpeed));
}

Routine MVK_PingDetector::GetPing()
{
    for (;;) {
        const std::unique_ptr<Ping> ping = device->StartPing(pingIpAddress);
        co_await Seconds(PingInterval);
        const int time = ping->Time();
        // A repeat of the same failure value does not change the address again.
        if (time < 0 && time != lastPingValue) {
            MVK_Debug::LogFormat("<MVK_PingDetector/GetPing> IP: {0}, Ping: {1} ms", pingIpAddress, time);
            ChangeTarget();
        }
        lastPingValue = time;
        verdict.Add(time);
        appSignals->GetPingInfo.Dispatch(verdict.isConnected, lastPingValue);
    }
}

void MVK_PingDetector::ChangeTarget()
{
    if (pingIpAddresses.isEmpty())
        return;
    // The current address goes back into the list after the draw, so it cannot be picked again at
    // once.
    const QString picked = pingIpAddresses.takeAt(QRandomGenerator::global()->bounded(pingIpAddresses.size()));
    pingIpAddresses.append(std::exchange(pingIpAddress, picked));
}

void MVK_PingDetector::GetSpeed(const QString& speed)
{
    appSignals->GetSpeedInfo.Dispatch(connectivityService->IsConnected(), speed);
}

} // namespace ostrel

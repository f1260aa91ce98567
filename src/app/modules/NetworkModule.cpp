/*
 * Answers the native bridge's questions about the network. It installs one module object, whose
 * isConnected looks at the interfaces on each call, and whose startSpeedDetection runs a routine
 * that tells a listener when the kind of link changes.
 */
#include "app/modules/NetworkModule.h"

#include "services/native/NativeModules.h"

#include <QNetworkInterface>

namespace ostrel::app {

namespace {

const QString Offline = "Offline";

QString KindOfLink()
{
    // The sandbox is on this machine, so a development build needs no network to be connected.
    QString kind = OSTREL_PRODUCTION ? Offline : "Local";
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        const auto flags = link.flags();
        if (!(flags & QNetworkInterface::IsRunning) || flags & QNetworkInterface::IsLoopBack
            || link.addressEntries().isEmpty())
            continue;
        // Wi-Fi wins at once, wherever it stands in the list. Any other running link with an
        // address counts as Ethernet, whatever its type.
        if (link.type() == QNetworkInterface::Wifi)
            return "Wi-Fi";
        kind = "Ethernet";
    }
    return kind;
}

} // namespace

NetworkModule::NetworkModule(NativeBridge& bridge)
{
    const auto module = std::make_shared<NativeObject>(services::NativeModules::Network);
    module->Define("isConnected", [](const NativeArguments&) { return KindOfLink() != Offline; });
    module->Define("startSpeedDetection", Guard([this](const NativeArguments& arguments) {
                       // A new request replaces the running routine, so only the latest listener
                       // is served.
                       detection.Stop();
                       detection =
                           StartRoutine(ReportSpeed(arguments.value(0).As<int>(), arguments.value(1).As<NativeRef>()));
                   }));
    bridge.InstallSingleton("getInstance", module);
}

Routine NetworkModule::ReportSpeed(int intervalSeconds, NativeRef listener)
{
    // Starts empty, which no kind equals, so the first pass always reports, even "Offline". After
    // that only changes do.
    for (QString reported;;) {
        if (const QString kind = KindOfLink(); kind != reported) {
            reported = kind;
            listener->Call("onSpeedChange", {kind});
        }
        co_await Seconds(intervalSeconds);
    }
}

} // namespace ostrel::app

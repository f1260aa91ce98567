#include "services/native/MVK_ConnectivityService.h"

#include "core/logging/MVK_Debug.h"
#include "core/scheduling/MVK_MainThreadDispatcher.h"
#include "services/native/NativeModules.h"

namespace ostrel::services {

namespace {
constexpr int SpeedIntervalSeconds = 1;
}

void MVK_ConnectivityService::Initialize()
{
    Attempt("Initialize", [&] {
        network = ModuleInstance(NativeModules::Network);
        MVK_Debug::Log("<MVK_ConnectivityService/Initialize>");
    });
}

bool MVK_ConnectivityService::IsConnected()
{
    bool isConnected = false;
    Attempt("IsConnected", [&] { isConnected = Present(network).Call("isConnected", {Activity()}).As<bool>(); });
    return isConnected;
}

void MVK_ConnectivityService::StartSpeedDetection(ResultCallback resultCallback)
{
    const NativeRef listener =
        std::make_shared<MVK_ConnectivityListener>(NativeModules::SpeedListener, std::move(resultCallback));
    Attempt("StartSpeedDetection", [&] {
        Present(network).Call("startSpeedDetection", {SpeedIntervalSeconds, listener});
    });
}

MVK_ConnectivityListener::MVK_ConnectivityListener(const QString& interfaceName,
                                                   MVK_IConnectivityService::ResultCallback resultCallback)
    : NativeObject(interfaceName)
{
    Define("onSpeedChange", [resultCallback = std::move(resultCallback)](const NativeArguments& arguments) {
        if (resultCallback)
            MVK_MainThreadDispatcher::Instance().Enqueue([=] { resultCallback(arguments.value(0).Text()); });
    });
}

} // namespace ostrel::services

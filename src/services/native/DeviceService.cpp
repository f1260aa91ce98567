#include "services/native/DeviceService.h"

#include "core/logging/MVK_Debug.h"
#include "platform/text/Format.h"

namespace ostrel::services {

bool DeviceService::Attempt(const char* operation, const std::function<void()>& action) const
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        MVK_Debug::LogError(Format("{0} Exception: {1}", Tag(operation), error.what()));
        return false;
    }
}

QString DeviceService::Tag(const char* operation) const
{
    return Format("<{0}/{1}>", ShortClassName(typeid(*this)), operation);
}

NativeRef DeviceService::ModuleInstance(const QString& className, const QString& getter) const
{
    return device->Bridge().Class(className)->Call(getter).As<NativeRef>();
}

NativeObject& DeviceService::Present(const NativeRef& module)
{
    if (!module)
        throw NativeError("The module is not on this device");
    return *module;
}

} // namespace ostrel::services

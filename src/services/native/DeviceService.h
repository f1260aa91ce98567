#pragma once

#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/injection/Inject.h"

namespace ostrel::services {

/// The base of a wrapper around something of the device, which may be absent or fail at any call.
class DeviceService : public Service {
protected:
    /// Runs `action`, and logs an exception under "<Class/operation>". Returns whether it ran to its end.
    bool Attempt(const char* operation, const std::function<void()>& action) const;
    /// "<Class/operation>"
    QString Tag(const char* operation) const;

    /// The object that a module's static method `getter` returns.
    NativeRef ModuleInstance(const QString& className, const QString& getter = "getInstance") const;
    const NativeRef& Activity() const { return device->Bridge().CurrentActivity(); }
    /// The module, or a `NativeError` when it is absent.
    static NativeObject& Present(const NativeRef& module);

    Inject<Device> device{this};
};

} // namespace ostrel::services

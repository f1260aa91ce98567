#pragma once

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_AppModel.h"
#include "core/scheduling/MVK_MainThreadDispatcher.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/OutsideServices.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>
#include <thread>

namespace ostrel::test {

/// A device without any native module, and what its services need around them.
struct DeviceServiceFixture : testing::Test {
    DeviceServiceFixture()
    {
        injector->Share<Device>(device);
        injector->Share<MVK_IAppModel>(appModel);
        owner.Listen(MVK_Debug::Breadcrumb(), [this](const QString& line) { log += line + '\n'; });
    }
    ~DeviceServiceFixture() override { injector->Clear(); }

    template <class Service>
    Service& Make()
    {
        injector->BindSingleton<Service>();
        return injector->Get<Service>();
    }

    /// Installs a module whose members only note their arguments in `calls`.
    NativeRef InstallModule(const QString& className, const QStringList& members, const QString& getter = "getInstance")
    {
        const auto module = std::make_shared<NativeObject>(className);
        for (const QString& member : members)
            module->Define(member, [this, member](const NativeArguments& arguments) { calls[member] = arguments; });
        device.Bridge().InstallSingleton(getter, module);
        return module;
    }

    /// Calls a listener as a module does: from a thread of its own.
    static void CallFromThread(const NativeValue& listener, const QString& method, const NativeArguments& arguments)
    {
        std::thread([&] { listener.As<NativeRef>()->Call(method, arguments); }).join();
    }

    Clock clock{Clock::Mode::Manual};
    MVK_MainThreadDispatcher dispatcher;
    QTemporaryDir folder;
    std::shared_ptr<FakeDevice> machine = std::make_shared<FakeDevice>();
    Device device{{.dataFolder = folder.path(), .backend = machine}};
    MVK_AppModel appModel;
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    QMap<QString, NativeArguments> calls;
    QString log;
    QStringList heard;
    std::function<void(const QString&)> hear = [this](const QString& text) { heard += text; };
    Owner owner;
};

} // namespace ostrel::test

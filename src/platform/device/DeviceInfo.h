#pragma once

#include <QString>

namespace ostrel {

/// What the machine says about itself. It does not change while the program runs.
struct DeviceInfo {
    QString uniqueIdentifier;
    QString model;
    QString operatingSystem;
    QString processorType;
    int memoryMegabytes = 0;
    QString graphicsDeviceName;
    int graphicsDeviceId = 0;
    QString platformName;
    QString systemLanguage;
    QString installerName; ///< The store that installed the program; empty when none did.
    QString installMode;

    static const DeviceInfo& Current();
};

} // namespace ostrel

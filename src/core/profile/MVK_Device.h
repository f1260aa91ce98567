#pragma once

#include <QString>

namespace ostrel {

class JsonFields;

/// The description of a device: of this one (`Current`), or an entry of the configuration's blocked devices.
struct MVK_Device {
    QString deviceId;
    QString model;
    QString os;
    QString processor;
    QString ram; ///< Megabytes.
    QString graphicsDeviceName;
    int graphicsDeviceID = 0;

    static MVK_Device Current();
    static QString GetDeviceUniqueIdentifier();

    /// Whether a blocked-device entry says nothing, and so blocks nobody.
    static bool IsInvalid(const MVK_Device& entry);
    /// Whether everything that the entry says, but for the memory, is true of this device.
    bool IsMatching(const MVK_Device& entry) const;

    QString ToJson() const;
    void Fields(JsonFields& f);
};

} // namespace ostrel

#pragma once

#include "platform/device/DeviceTypes.h"
#include "platform/routines/Routine.h"

namespace ostrel {

class Device;

/// A picture of the screen, handed to the share sheet with a message.
struct ScreenshotShare {
    /// In the data folder, where it replaces the picture of the share before.
    QString fileName = "Screenshot.png";
    /// Its `file` is filled in.
    ShareRequest request;
    /// For a popup to finish opening.
    double secondsBeforeCapture = 1;
    double secondsBeforeSheet = 1;
    /// Told the path of a picture that could not be taken; returns whether to share without it.
    /// When empty, the path is logged and nothing is shared.
    std::function<bool(const QString& path)> onMissing;
    std::function<void()> onSheetOpened;
    /// May come after the caller is gone: wrap it in `Guard`.
    ShareCallback onFinished;
};

/// Start it with `StartRoutine`; stopping it drops the steps that are left.
Routine ShareScreenshot(Device& device, ScreenshotShare share);

} // namespace ostrel

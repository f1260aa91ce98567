/*
 * Captures the screen after an optional wait, pauses, then opens the share sheet; without a
 * picture, the caller's callback decides whether to go on.
 */
#include "core/sharing/ScreenshotShare.h"

#include "core/logging/MVK_Debug.h"
#include "platform/device/Device.h"

#include <QDir>

namespace ostrel {

// The device is held by reference across the waits, so it must outlive the routine; the share is a
// copy of the routine's own.
Routine ShareScreenshot(Device& device, ScreenshotShare share)
{
    if (share.secondsBeforeCapture > 0)
        co_await Seconds(share.secondsBeforeCapture);
    share.request.file = device.CaptureScreenshot(share.fileName);
    co_await Seconds(share.secondsBeforeSheet);

    if (share.request.file.isEmpty()) {
        const QString path = QDir(device.DataFolder()).filePath(share.fileName);
        if (!share.onMissing)
            MVK_Debug::LogError("Screenshot file not found at: " + path);
        if (!share.onMissing || !share.onMissing(path))
            co_return;
    }
    device.Share(share.request, share.onFinished);
    if (share.onSheetOpened)
        share.onSheetOpened();
}

} // namespace ostrel

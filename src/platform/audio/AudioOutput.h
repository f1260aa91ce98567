#pragma once

#include "platform/audio/VoiceMix.h"

#include <QThread>

namespace ostrel {

/// Feeds a mix to the default sound device from a thread of its own, so that a slow frame is never heard. The thread
/// also loads the media library and opens the device, so neither delays the first frame.
class AudioOutput : public QThread {
public:
    AudioOutput();
    ~AudioOutput() override;

    VoiceMix& Mix() { return mix; }
    /// Whether a device has been opened. Until then, and on a machine without one, nothing is mixed.
    bool IsOpen() const { return isOpen; }

private:
    void run() override;

    VoiceMix mix;
    std::atomic<bool> isOpen = false;
};

} // namespace ostrel

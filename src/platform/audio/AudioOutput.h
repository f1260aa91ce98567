#pragma once

#include "platform/audio/VoiceMix.h"

#include <QAudioDevice>
#include <QThread>

namespace ostrel {

/// Feeds a mix to a sound device from a thread of its own, so that a slow frame is never heard.
class AudioOutput : public QThread {
public:
    explicit AudioOutput(QAudioDevice device);
    ~AudioOutput() override;

    VoiceMix& Mix() { return mix; }

private:
    void run() override;

    QAudioDevice device;
    VoiceMix mix;
};

} // namespace ostrel

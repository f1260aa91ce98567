#pragma once

#include "platform/audio/VoiceMix.h"
#include "platform/signals/Owner.h"

#include <QFile>

namespace ostrel {

/// Writes the mix to a mono 16-bit WAV file instead of a sound device, as much of it each frame as frame time has
/// passed, so that a test that steps the clock hears what a player would have heard in that time.
class AudioRecording : public Owner {
public:
    static constexpr int SampleRate = 24000;

    /// Throws `std::runtime_error` when the file cannot be written.
    explicit AudioRecording(const QString& path);
    ~AudioRecording() override;

    VoiceMix& Mix() { return mix; }

private:
    Routine Record();
    void Append(qint64 count);
    void WriteHeader();

    VoiceMix mix;
    QFile file;
    qint64 written = 0;
};

} // namespace ostrel

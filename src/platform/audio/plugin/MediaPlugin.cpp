// The library that holds Qt Multimedia, loaded by `LoadMediaLibrary`. It links nothing of ours.

#include "platform/audio/MediaLibrary.h"

#include <QAudioSink>
#include <QCameraDevice>
#include <QMediaDevices>
#include <cstring>
#include <limits>
#include <vector>

namespace ostrel {
namespace {

constexpr int SampleRate = 48'000;
constexpr qint64 BufferMicroseconds = 60'000;

/// The endless stream that the sink pulls from.
class MixStream : public QIODevice {
public:
    explicit MixStream(MediaFunctions::Render render)
        : render(std::move(render))
    {
        // Unbuffered makes each read go straight to readData, so no samples are rendered ahead
        // into a buffer of QIODevice's own.
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    // One second of sound, 96,000 bytes, is reported on each call, so the stream does not look
    // drained to the sink.
    qint64 bytesAvailable() const override { return SampleRate * sizeof(qint16); }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // An odd maxSize is rounded down to whole samples, and the return value tells how many
        // bytes were really filled.
        block.resize(maxSize / sizeof(qint16));
        render(block, SampleRate);
        for (const float sample : block) {
            // The cast drops the fraction, so 0.5 becomes 16383, and it needs samples between -1
            // and 1. The bytes are copied because `data` need not be aligned for qint16.
            const auto pcm = qint16(sample * std::numeric_limits<qint16>::max());
            std::memcpy(data, &pcm, sizeof pcm);
            data += sizeof pcm;
        }
        return qint64(block.size() * sizeof(qint16));
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    MediaFunctions::Render render;
    std::vector<float> block;
};

class SoundOutput : public QObject {
public:
    SoundOutput(const QAudioDevice& device, const QAudioFormat& format, MediaFunctions::Render render)
        : stream(std::move(render))
        , sink(device, format)
    {
        // Has to come before start to take effect. 60 ms of mono 16-bit sound is 2,880 samples, or
        // 5,760 bytes.
        sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
        sink.start(&stream);
    }

    ~SoundOutput() override { sink.stop(); }

    bool IsPlaying() const { return sink.error() == QAudio::NoError; }

private:
    // Declared before the sink that reads it, so it is destroyed after it.
    MixStream stream;
    QAudioSink sink;
};

QObject* OpenSoundOutput(MediaFunctions::Render render, QString& failure)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* output = new SoundOutput(device, format, std::move(render));
    // The object is returned even when the device fails to open; null is kept for a machine
    // without a device.
    if (!output->IsPlaying())
        failure = "Cannot open " + device.description();
    return output;
}

bool HasVideoInput()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

constexpr MediaFunctions Functions{.openSoundOutput = OpenSoundOutput, .hasVideoInput = HasVideoInput};

} // namespace
} // namespace ostrel

// C linkage keeps the symbol's name unmangled, as the dlsym lookup needs it.
extern "C" Q_DECL_EXPORT const ostrel::MediaFunctions* ostrel_media_functions()
{
    return &ostrel::Functions;
}

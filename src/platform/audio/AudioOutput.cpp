#include "platform/audio/AudioOutput.h"

#include "platform/signals/Log.h"

#include <QAudioSink>
#include <QIODevice>

namespace ostrel {
namespace {

constexpr int SampleRate = 48'000;
constexpr qint64 BufferMicroseconds = 60'000;

/// The endless stream that the sink pulls from.
class MixStream : public QIODevice {
public:
    explicit MixStream(VoiceMix& mix)
        : mix(mix)
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return SampleRate * sizeof(qint16); }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        block.resize(maxSize / sizeof(qint16));
        mix.Render(block, SampleRate);
        for (const float sample : block) {
            const auto pcm = qint16(sample * std::numeric_limits<qint16>::max());
            std::memcpy(data, &pcm, sizeof pcm);
            data += sizeof pcm;
        }
        return qint64(block.size() * sizeof(qint16));
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    VoiceMix& mix;
    std::vector<float> block;
};

} // namespace

AudioOutput::AudioOutput(QAudioDevice device)
    : device(std::move(device))
{
    start();
}

AudioOutput::~AudioOutput()
{
    quit();
    wait();
}

void AudioOutput::run()
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    MixStream stream(mix);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
    sink.start(&stream);
    if (sink.error() != QAudio::NoError)
        Log::Write(Log::Level::Warning, "<AudioOutput/run> Cannot open " + device.description());
    exec();
    sink.stop();
}

} // namespace ostrel

/*
 * Renders the mix into a WAV file at the pace of the frame clock. The constructor writes a header
 * for an empty file and starts a routine that appends, frame by frame, the samples that are due.
 */
#include "platform/audio/AudioRecording.h"

#include "platform/routines/Clock.h"

#include <QDataStream>
#include <cmath>
#include <vector>

namespace ostrel {

AudioRecording::AudioRecording(const QString& path)
    : file(path)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Cannot record into " + path.toStdString());
    WriteHeader();
    StartRoutine(Record());
}

AudioRecording::~AudioRecording()
{
    WriteHeader();
}

Routine AudioRecording::Record()
{
    const double start = Clock::Get().Time();
    for (;;) {
        co_await NextFrame();
        // Counted from the start, so that rounding does not add up: frames of 0.0167 s give 401,
        // 401 and then 400 samples.
        Append(std::llround((Clock::Get().Time() - start) * SampleRate) - written);
    }
}

void AudioRecording::Append(qint64 count)
{
    if (count <= 0)
        return;
    std::vector<float> block(count);
    mix.Render(block, SampleRate);
    QByteArray bytes(count * 2, Qt::Uninitialized);
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    for (const float sample : block)
        stream << qint16(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    // Writing the header left the position near the front of the file.
    file.seek(file.size());
    file.write(bytes);
    written += count;
    WriteHeader();
}

void AudioRecording::WriteHeader()
{
    // The sizes are kept true after every frame, so that the file can be read while the recording goes on.
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    const auto data = quint32(written * 2);
    stream.writeRawData("RIFF", 4);
    // The size leaves out its own field and the id before it: 24000 samples are 48000 bytes of
    // data, and 48036 is written here.
    stream << quint32(36 + data);
    stream.writeRawData("WAVEfmt ", 8);
    stream << quint32(16) << quint16(1) << quint16(1) << quint32(SampleRate) << quint32(SampleRate * 2) << quint16(2)
           << quint16(16);
    stream.writeRawData("data", 4);
    stream << data;
    file.seek(0);
    file.write(header);
    file.flush();
}

} // namespace ostrel

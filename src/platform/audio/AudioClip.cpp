#include "platform/audio/AudioClip.h"

#include "platform/signals/Log.h"

#include <QDir>
#include <QtEndian>

namespace ostrel {
namespace {

constexpr qsizetype RiffHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype FormatSize = 16;
constexpr int PcmFormat = 1;
constexpr int SampleBits = 16;
constexpr quint32 MaxSampleRate = 384'000;

/// The body of the first chunk with this id; empty when there is none or it is cut short.
QByteArrayView FindChunk(QByteArrayView wav, QByteArrayView id)
{
    for (qsizetype at = RiffHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(wav.data() + at + id.size());
        const qsizetype body = at + ChunkHeaderSize;
        if (size > wav.size() - body)
            break;
        if (wav.sliced(at).startsWith(id))
            return wav.sliced(body, size);
        at = body + size + size % 2;
    }
    return {};
}

QList<qint16> MixDown(const QList<qint16>& interleaved, int channels)
{
    QList<qint16> mono(interleaved.size() / channels);
    for (qsizetype frame = 0; frame < mono.size(); ++frame) {
        const auto first = interleaved.begin() + frame * channels;
        mono[frame] = qint16(std::accumulate(first, first + channels, qint64(0)) / channels);
    }
    return mono;
}

} // namespace

double AudioClip::Length() const
{
    return sampleRate > 0 ? double(samples.size()) / sampleRate : 0;
}

std::optional<AudioClip> AudioClip::FromWav(const QString& name, const QByteArray& wav)
{
    const QByteArrayView format = FindChunk(wav, "fmt ");
    const QByteArrayView data = FindChunk(wav, "data");
    if (!wav.startsWith("RIFF") || format.size() < FormatSize || data.isEmpty())
        return std::nullopt;

    const int encoding = qFromLittleEndian<quint16>(format.data());
    const int channels = qFromLittleEndian<quint16>(format.data() + 2);
    const quint32 rate = qFromLittleEndian<quint32>(format.data() + 4);
    const int bits = qFromLittleEndian<quint16>(format.data() + 14);
    if (encoding != PcmFormat || bits != SampleBits || channels == 0 || rate == 0 || rate > MaxSampleRate)
        return std::nullopt;

    QList<qint16> samples(data.size() / qsizetype(sizeof(qint16)));
    qFromLittleEndian<qint16>(data.data(), samples.size(), samples.data());
    return AudioClip{name, int(rate), channels == 1 ? samples : MixDown(samples, channels)};
}

QList<AudioClip> AudioClip::LoadAll(const QString& folder)
{
    QList<AudioClip> clips;
    for (const QFileInfo& info : QDir(folder).entryInfoList({"*.wav"}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        const auto clip =
            file.open(QIODevice::ReadOnly) ? FromWav(info.completeBaseName(), file.readAll()) : std::nullopt;
        if (clip)
            clips.append(*clip);
        else
            Log::Write(Log::Level::Warning, "<AudioClip/LoadAll> Not a 16-bit PCM file: " + info.filePath());
    }
    return clips;
}

} // namespace ostrel

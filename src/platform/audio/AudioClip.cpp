/*
 * Turns 16-bit PCM WAV data into mono clips. LoadAll maps or reads each file of a folder and
 * passes the bytes to FromWav, which finds the format and data chunks, checks them and takes the
 * samples through ReadSamples, then MixDown when there are several channels. The storage choice
 * travels along this path and falls back to a copy wherever the bytes would not outlive the clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/signals/Log.h"

#include <QDir>
#include <QSysInfo>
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
        // Compared with the bytes that remain, so a size that runs past the end stops the search,
        // whichever chunk it belongs to.
        if (size > wav.size() - body)
            break;
        if (wav.sliced(at).startsWith(id))
            return wav.sliced(body, size);
        // Chunks start at even distances: a body of 5 bytes at 20 puts the next header at 26.
        at = body + size + size % 2;
    }
    return {};
}

/// The samples of a data chunk, read once and never cleared first.
QList<qint16> ReadSamples(QByteArrayView data, AudioClip::Storage storage)
{
    // An odd last byte is dropped: 7 bytes give 3 samples.
    const qsizetype count = data.size() / qsizetype(sizeof(qint16));
    constexpr bool isLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (const void* at = data.data(); storage == AudioClip::Storage::InPlace && isLittleEndian
        && reinterpret_cast<quintptr>(at) % alignof(qint16) == 0) {
        // Without a header the list does not own the memory and will not free it, so the bytes
        // must outlive every copy of it. Changing such a list makes it detach into memory of its
        // own first.
        return QList<qint16>({nullptr, static_cast<qint16*>(const_cast<void*>(at)), count});
    }
    QArrayDataPointer<qint16> samples(QTypedArrayData<qint16>::allocate(count));
    qFromLittleEndian<qint16>(data.data(), count, samples.data());
    // The allocated list counts as empty until its size is set.
    samples.size = count;
    return QList<qint16>(samples);
}

QList<qint16> MixDown(const QList<qint16>& interleaved, int channels)
{
    // An incomplete last frame is left out: 7 samples in 2 channels give 3 frames.
    QList<qint16> mono(interleaved.size() / channels);
    for (qsizetype frame = 0; frame < mono.size(); ++frame) {
        const auto first = interleaved.begin() + frame * channels;
        // The sum is 64 bits wide, so many loud channels cannot overflow it, and the average fits
        // 16 bits again. It rounds towards zero: 5 and -8 give -1.
        mono[frame] = qint16(std::accumulate(first, first + channels, qint64(0)) / channels);
    }
    return mono;
}

} // namespace

double AudioClip::Length() const
{
    return sampleRate > 0 ? double(samples.size()) / sampleRate : 0;
}

std::optional<AudioClip> AudioClip::FromWav(const QString& name, QByteArrayView wav, Storage storage)
{
    const QByteArrayView format = FindChunk(wav, "fmt ");
    const QByteArrayView data = FindChunk(wav, "data");
    if (!wav.startsWith("RIFF") || format.size() < FormatSize || data.isEmpty())
        return std::nullopt;

    const int encoding = qFromLittleEndian<quint16>(format.data());
    const int channels = qFromLittleEndian<quint16>(format.data() + 2);
    const quint32 rate = qFromLittleEndian<quint32>(format.data() + 4);
    const int bits = qFromLittleEndian<quint16>(format.data() + 14);
    // Zero channels would mean a division by zero in MixDown, and the upper limit keeps the rate
    // within an int.
    if (encoding != PcmFormat || bits != SampleBits || channels == 0 || rate == 0 || rate > MaxSampleRate)
        return std::nullopt;

    // Several channels are mixed into a new list anyway, so only a mono clip can stay in place.
    const QList<qint16> samples = ReadSamples(data, channels == 1 ? storage : Storage::Copied);
    return AudioClip{name, int(rate), channels == 1 ? samples : MixDown(samples, channels)};
}

QList<AudioClip> AudioClip::LoadAll(const QString& folder, Storage storage)
{
    QList<AudioClip> clips;
    // A file on disk is mapped only while it is open.
    const Storage kept = folder.startsWith(u':') ? storage : Storage::Copied;
    for (const QFileInfo& info : QDir(folder).entryInfoList({"*.wav"}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        std::optional<AudioClip> clip;
        if (file.open(QIODevice::ReadOnly)) {
            // An uncompressed resource is read where it lies, without a copy.
            const uchar* mapped = file.map(0, file.size());
            const QByteArray read = mapped ? QByteArray() : file.readAll();
            const QByteArrayView wav = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(read);
            // Bytes that were read and not mapped are gone after this pass of the loop, so they
            // are copied.
            clip = FromWav(info.completeBaseName(), wav, mapped ? kept : Storage::Copied);
        }
        if (clip)
            clips.append(*clip);
        else
            Log::Write(Log::Level::Warning, "<AudioClip/LoadAll> Not a 16-bit PCM file: " + info.filePath());
    }
    return clips;
}

} // namespace ostrel

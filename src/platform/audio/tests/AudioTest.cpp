/*
 * Checks the mixer's arithmetic, the WAV reader and the loading of the media library. The mixer
 * tests call Render directly, without a sound device, and compare its output with sums worked out
 * by hand at 1,000 samples a second. WAV files are built in memory, so single header fields can be
 * varied. Reference counts show when the mix has let a voice go.
 */
#include "platform/audio/MediaLibrary.h"
#include "platform/audio/VoiceMix.h"

#include <QDataStream>
#include <QIODevice>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

constexpr int Rate = 1000;
// 8192 / 32768 is 0.25 of full scale, exact in a float.
constexpr qint16 Quarter = 8192;

std::shared_ptr<Voice> AddVoice(VoiceMix& mix, QList<qint16> samples, bool loops = false, double cursor = 0)
{
    auto voice = std::make_shared<Voice>();
    voice->clip = {"clip", Rate, std::move(samples)};
    voice->loops = loops;
    voice->cursor = cursor;
    mix.Add(voice);
    return voice;
}

std::vector<float> Render(VoiceMix& mix, std::size_t count, int rate = Rate)
{
    // Filled with 9 so that a block the mix fails to clear shows up in the result.
    std::vector<float> output(count, 9);
    mix.Render(output, rate);
    return output;
}

auto Sounds(std::vector<float> expected)
{
    return Pointwise(FloatNear(1e-4f), expected);
}

QByteArray Wav(quint16 channels, quint16 bits, const QList<qint16>& samples)
{
    QByteArray wav;
    QDataStream stream(&wav, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    // An odd-sized LIST chunk, with one byte of content and one of padding, stands before "fmt ",
    // so the reader has to skip unknown chunks and honour the padding.
    stream.writeRawData("RIFF\0\0\0\0WAVELIST\1\0\0\0x\0fmt ", 26);
    stream << quint32(16) << quint16(1) << channels << quint32(Rate) << quint32(0) << quint16(0) << bits;
    stream.writeRawData("data", 4);
    stream << quint32(samples.size() * 2);
    for (const qint16 sample : samples)
        stream << sample;
    return wav;
}

} // namespace

TEST(VoiceMix, SumsALoopAndAnEffectThatStartsAtAnOffset)
{
    VoiceMix mix;
    AddVoice(mix, {Quarter, 0, 0}, true);
    const auto effect = AddVoice(mix, {-Quarter, Quarter, Quarter}, false, 1);

    // The loop gives 0.25, 0, 0, 0.25 and the effect, begun at its second sample, gives 0.25, 0.25
    // and then ends.
    EXPECT_THAT(Render(mix, 4), Sounds({0.5, 0.25, 0, 0.25}));
    EXPECT_EQ(effect.use_count(), 1) << "an ended voice is let go";

    mix.SetPaused(true);
    EXPECT_THAT(Render(mix, 2), Each(0));
    mix.SetPaused(false);
    // The fourth sample above had wrapped the loop and left its cursor at 1, so it goes on with 0,
    // 0 and then 0.25.
    EXPECT_THAT(Render(mix, 3), Sounds({0, 0, 0.25}));
}

TEST(VoiceMix, ResamplesAcrossTheSeamOfALoop)
{
    VoiceMix mix;
    AddVoice(mix, {0, Quarter}, true);
    // At twice the clip's rate the cursor moves by half a sample. The fourth value, at 1.5, lies
    // midway between the last sample and the first.
    EXPECT_THAT(Render(mix, 6, 2 * Rate), Sounds({0, 0.125, 0.25, 0.125, 0, 0.125}));
}

TEST(VoiceMix, StopsWithoutAClickAndNeverClips)
{
    VoiceMix mix;
    const auto voice = AddVoice(mix, {Quarter}, true);
    voice->stopped = true;
    // A change of gain takes 10 ms, which is 10 samples here, so the gain falls by 0.1 a sample:
    // 0.9 and 0.8 of 0.25.
    EXPECT_THAT(Render(mix, 2), Sounds({0.225, 0.2}));
    EXPECT_EQ(Render(mix, 20).back(), 0);
    EXPECT_EQ(voice.use_count(), 1);

    for (int count = 0; count < 8; ++count)
        AddVoice(mix, {Quarter, -Quarter});
    // The eight voices add up to 2 and -2, which the limiter bends to within the tolerance of 1
    // and -1.
    EXPECT_THAT(Render(mix, 2), Sounds({1, -1}));
}

TEST(AudioClip, ReadsPcmAndRefusesTheRest)
{
    const QByteArray stereo = Wav(2, 16, {100, 300, -100, -300});
    const auto clip = AudioClip::FromWav("clip", stereo);
    ASSERT_TRUE(clip);
    // Each stereo frame is averaged into one sample: (100 + 300) / 2 is 200.
    EXPECT_EQ(clip->samples, (QList<qint16>{200, -200}));
    EXPECT_DOUBLE_EQ(clip->Length(), 0.002);

    EXPECT_FALSE(AudioClip::FromWav("clip", Wav(1, 8, {1})));
    EXPECT_FALSE(AudioClip::FromWav("clip", Wav(0, 16, {1})));
    for (qsizetype size = 0; size < stereo.size(); ++size)
        EXPECT_FALSE(AudioClip::FromWav("clip", stereo.left(size))) << "cut at " << size;
}

TEST(AudioClip, ReadsInPlaceOnlyWhereTheSamplesAreAligned)
{
    const QList<qint16> samples{1, -2, 300, -32768};
    const QByteArray wav = Wav(1, 16, samples);
    // The samples follow the four-byte tag and its four-byte size.
    const qsizetype samplesAt = wav.indexOf("data") + 8;
    // One byte in front puts the samples at an odd address in one of the two.
    for (const int shift : {0, 1}) {
        const QByteArray shifted = QByteArray(shift, '\0') + wav;
        const char* expected = shifted.constData() + shift + samplesAt;
        const auto clip =
            AudioClip::FromWav("clip", QByteArrayView(shifted).sliced(shift), AudioClip::Storage::InPlace);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples, samples);
        const bool isInPlace = reinterpret_cast<const char*>(clip->samples.constData()) == expected;
        // The clip must point into the file where the address suits qint16, and hold a copy where
        // it does not.
        EXPECT_EQ(isInPlace, quintptr(expected) % alignof(qint16) == 0) << "shifted by " << shift;
    }
}

TEST(MediaLibrary, IsFoundAndOpensTheDeviceOnlyWhereThereIsOne)
{
    const MediaFunctions* media = LoadMediaLibrary();
    ASSERT_TRUE(media);
    EXPECT_EQ(LoadMediaLibrary(), media);
    QString failure;
    const std::unique_ptr<QObject> output(media->openSoundOutput([](std::span<float>, int) {}, failure));
    // Null passes only with an empty `failure`, which means that there is no device.
    EXPECT_TRUE(output || failure.isEmpty()) << failure.toStdString();
    media->hasVideoInput();
}

} // namespace ostrel

#include "core/services/MVK_IAudioService.h"
#include "e2e/ludo/LudoPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRecording.h"
#include "platform/routines/Clock.h"
#include "platform/signals/Owner.h"

#include <QFile>
#include <QTemporaryDir>

namespace ostrel::test {
namespace {

/// Quieter than this, about 54 dB under full scale, is silence.
constexpr int Audible = 65;
/// How far a sound may begin or end from where its clip says, in seconds: the gain's slew and a sample's rounding.
constexpr double Tolerance = 0.02;

/// Where a run of samples is audible, in seconds from its start; empty when it is silent.
std::optional<std::pair<double, double>> AudibleSpan(const QList<qint16>& samples, int rate, float gain = 1,
                                                     qsizetype from = 0, qsizetype to = -1)
{
    to = to < 0 ? samples.size() : std::min(to, samples.size());
    std::optional<std::pair<double, double>> span;
    for (qsizetype index = std::max<qsizetype>(from, 0); index < to; ++index) {
        if (std::abs(samples[index] * gain) <= Audible)
            continue;
        const double at = double(index) / rate;
        span = span ? std::pair(span->first, at) : std::pair(at, at);
    }
    return span;
}

/// Records the mix into a file, and notes each clip that starts in it: what it is, how loud, and when.
class Recording : public Owner {
public:
    struct Start {
        AudioClip clip;
        float volume;
        double at;
    };

    Recording(AudioMixer& mixer, const QString& path)
        : mixer(mixer)
        , path(path)
        , begin(Clock::Get().Time())
    {
        mixer.RecordTo(path);
        Listen(mixer.ClipStarted, [this](const QString& name) {
            const AudioSource* latest = nullptr;
            for (const AudioSource* source : this->mixer.Playing()) {
                if (source->Clip().name == name && (!latest || source->Time() < latest->Time()))
                    latest = source;
            }
            if (latest)
                starts.append({latest->Clip(), latest->Volume(), Clock::Get().Time() - begin});
        });
    }

    /// The samples, at `AudioRecording::SampleRate`.
    QList<qint16> Stop()
    {
        mixer.StopRecording();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto heard = AudioClip::FromWav("recording", file.readAll());
        EXPECT_TRUE(heard && heard->sampleRate == Rate);
        return heard ? heard->samples : QList<qint16>();
    }

    static constexpr int Rate = AudioRecording::SampleRate;
    QList<Start> starts;

private:
    AudioMixer& mixer;
    QString path;
    double begin;
};

class Sound : public LudoPlayer {
protected:
    Recording& Record(const QString& name)
    {
        recording.emplace(Get<AudioMixer>(), folder.filePath(name + ".wav"));
        return *recording;
    }
    MVK_IAudioService& Audio() { return Get<MVK_IAudioService>(); }

    /// Checks that the sound begins and ends where the clip's own audible part does, heard from `start.at` up to
    /// `until` seconds into the recording.
    static void ExpectHeardWhole(const QList<qint16>& heard, const Recording::Start& start, double until)
    {
        SCOPED_TRACE(start.clip.name.toStdString());
        const auto expected = AudibleSpan(start.clip.samples, start.clip.sampleRate, start.volume);
        const auto span = AudibleSpan(heard, Recording::Rate, 1, qsizetype(start.at * Recording::Rate),
                                      qsizetype(until * Recording::Rate));
        ASSERT_TRUE(expected && span) << "silent";
        EXPECT_NEAR(span->first, start.at + expected->first, Tolerance);
        EXPECT_NEAR(span->second, start.at + expected->second, Tolerance);
    }

    QTemporaryDir folder;
    std::optional<Recording> recording;
};

TEST_F(Sound, TheHomeMusicAndAClickAreHeardAndNothingWithSoundOff)
{
    StartSignedIn();
    Recording& music = Record("home");
    Audio().PlayBGM(MVK_AudioConstants::APP_BGM);
    // Its recipe's eight bars of eight eighths at 88 a minute, and a little of the next time round.
    constexpr double TuneLength = 8 * 8 * 30.0 / 88;
    Step(TuneLength + 1);
    const QList<qint16> home = music.Stop();
    const auto bgm =
        std::ranges::find(music.starts, MVK_AudioConstants::APP_BGM, [](const auto& start) { return start.clip.name; });
    ASSERT_NE(bgm, music.starts.end());
    EXPECT_NEAR(bgm->clip.Length(), TuneLength, Tolerance) << "the whole tune";
    // It loops, so from its start on every tenth of a second is heard, over the seam too.
    const qsizetype window = Recording::Rate / 10;
    for (auto from = qsizetype(bgm->at * Recording::Rate); from + window <= home.size(); from += window)
        ASSERT_TRUE(AudibleSpan(home, Recording::Rate, 1, from, from + window)) << "silent at " << from;
    EXPECT_NEAR(home.size(), (TuneLength + 1) * Recording::Rate, Recording::Rate / 60) << "as long as the time it took";

    Audio().StopMusic();
    Step(0.5);
    Recording& click = Record("click");
    Press("walletButton");
    WaitForPanel("WalletPopup");
    Step(1);
    const QList<qint16> clicked = click.Stop();
    ASSERT_EQ(click.starts.size(), 1);
    EXPECT_EQ(click.starts[0].clip.name, "ButtonClick");
    ExpectHeardWhole(clicked, click.starts[0], double(clicked.size()) / Recording::Rate);
    Press("WalletPopup/closeButton");
    WaitUntilGone("WalletPopup");

    Audio().SetSoundOn(false);
    Recording& off = Record("off");
    Audio().PlayBGM(MVK_AudioConstants::APP_BGM);
    Press("walletButton");
    WaitForPanel("WalletPopup");
    Step(1);
    const QList<qint16> silence = off.Stop();
    EXPECT_EQ(off.starts.size(), 2) << "both play, unheard";
    EXPECT_FALSE(AudibleSpan(silence, Recording::Rate));
    EXPECT_GT(silence.size(), Recording::Rate);
}

TEST_F(Sound, EachSoundOfAMatchIsHeardAtItsLength)
{
    StartSignedIn();
    // The music is out of the way, so that each effect can be heard alone.
    Audio().SetMusicVolume(0);
    Recording& match = Record("match");
    StartMatch("quick-2-5");
    PlayToTheEnd();
    Step(2);
    const QList<qint16> heard = match.Stop();
    const double end = double(heard.size()) / Recording::Rate;

    // The music plays at no volume.
    QList<Recording::Start> sounds = match.starts;
    sounds.removeIf(
        [](const auto& start) { return !AudibleSpan(start.clip.samples, start.clip.sampleRate, start.volume); });
    QSet<QString> names;
    int whole = 0;
    for (qsizetype index = 0; index < sounds.size(); ++index) {
        const Recording::Start& start = sounds[index];
        const auto own = AudibleSpan(start.clip.samples, start.clip.sampleRate, start.volume);
        names.insert(start.clip.name);
        // Audible from its first moment on.
        const auto first = qsizetype((start.at + own->first) * Recording::Rate);
        EXPECT_TRUE(AudibleSpan(heard, Recording::Rate, 1, first, first + Recording::Rate / 50))
            << start.clip.name.toStdString() << " at " << start.at;

        // Whole, where no other sound runs into it.
        const double ends = start.at + start.clip.Length();
        const double next = index + 1 < sounds.size() ? sounds[index + 1].at : end;
        const bool isAlone = next > ends + Tolerance
            && std::ranges::none_of(sounds.mid(0, index),
                                    [&](const auto& before) { return before.at + before.clip.Length() > start.at; });
        if (isAlone) {
            ExpectHeardWhole(heard, start, next);
            ++whole;
        }
    }
    EXPECT_GE(names.size(), 3) << "a die, a pawn's steps and the end at least";
    EXPECT_GE(whole, 3);
}

TEST_F(Sound, AMatchIsSilentWithSoundOff)
{
    StartSignedIn();
    Audio().SetSoundOn(false);
    Recording& match = Record("match-off");
    StartMatch("quick-2-5");
    PlayToTheEnd();
    Step(2);
    const QList<qint16> heard = match.Stop();
    QSet<QString> names;
    for (const Recording::Start& start : match.starts)
        names.insert(start.clip.name);
    EXPECT_GE(names.size(), 3) << "its sounds play, unheard";
    EXPECT_FALSE(AudibleSpan(heard, Recording::Rate));
    EXPECT_GT(heard.size(), 2 * Recording::Rate);
}

} // namespace
} // namespace ostrel::test

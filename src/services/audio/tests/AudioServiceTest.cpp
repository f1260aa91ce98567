/*
 * Runs the audio service against a real mixer, with a clock that the tests move by hand, and
 * checks which sources play, how loud and from where. The fixture shares its mixer with the
 * service, so the tests see the very sources that the service uses. The music source is made first
 * and so comes before the effects in the mixer's list whenever music plays.
 */
#include "core/model/MVK_AppModel.h"
#include "core/model/MVK_PersistentData.h"
#include "platform/audio/AudioMixer.h"
#include "services/audio/MVK_AudioService.h"
#include "services/tests/ContentFixture.h"

namespace ostrel::services {
namespace {

using namespace MVK_AudioConstants;

constexpr double OneFrame = 0.02;

// At 100 samples a second a clip stays tiny while its length is exact: 2 seconds are 200 zero
// samples.
AudioClip Silence(const QString& name, int seconds)
{
    constexpr int Rate = 100;
    return {name, Rate, QList<qint16>(seconds * Rate)};
}

class Audio : public test::ContentFixture {
protected:
    Audio()
    {
        // Must come before Start, which creates the service that has this mixer injected.
        injector.Share<AudioMixer>(mixer);
        Start();
    }

    // Also stands for a restart: the settings are emptied first, so whatever they hold afterwards
    // was read back from the preferences.
    void Start()
    {
        settings = {};
        settings.Load(injector.Get<MVK_IPreferencesService>(), Create<MVK_AppModel>());
        audio = &Create<MVK_AudioService>();
        audio->Initialize(settings);
    }

    const AudioSource& Playing(int index = 0) const
    {
        if (index >= mixer.Playing().size())
            throw std::out_of_range("Fewer sounds are playing");
        return *mixer.Playing()[index];
    }

    AudioMixer mixer;
    MVK_PersistentData settings;
    MVK_AudioService* audio = nullptr;
};

} // namespace

TEST_F(Audio, EveryClipOfTheApplicationIsBuiltInAndEffectsOverlap)
{
    for (const QString& key : {BUTTON_CLICK, BUTTON_CLICK, MESSAGE_SFX, EMOJI_SFX, SEARCH_SIREN, APP_LAUNCH})
        audio->PlaySFX(key);
    audio->PlayBGM(APP_BGM);
    // Six effects and the music. The repeated click counts twice, as it gets a source of its own.
    EXPECT_EQ(mixer.Playing().size(), 7);

    const AudioSource* firstEffect = &Playing(1);
    // Long enough for the effects to end; the music loops and remains.
    clock.Advance(3);
    EXPECT_EQ(mixer.Playing().size(), 1);
    audio->PlaySFX(EMOJI_SFX);
    EXPECT_EQ(&Playing(1), firstEffect) << "a free source is used again";

    audio->StopSFX();
    EXPECT_EQ(mixer.Playing().size(), 1);
    EXPECT_EQ(Playing().Clip().name, APP_BGM);
}

TEST_F(Audio, ABurstOfEffectsCutsTheEarliestShortRatherThanAddingSources)
{
    audio->LoadGameAudio({Silence("Card", 2), Silence("Dice", 1)});
    // The 30 starts span 0.6 seconds, so no 2 second clip ends by itself and only the limit of 8
    // can stop one.
    for (int i = 0; i < 30; ++i) {
        audio->PlaySFX("Card");
        clock.Step(OneFrame);
    }
    const QList<const AudioSource*> burst = mixer.Playing();
    ASSERT_EQ(burst.size(), 8);
    // The source that has played longest began first: here 8 frames ago, at 0.16 seconds.
    const AudioSource* earliest = *std::ranges::max_element(burst, {}, &AudioSource::Time);
    audio->PlaySFX("Dice");
    EXPECT_EQ(mixer.Playing().size(), 8);
    EXPECT_EQ(earliest->Clip().name, "Dice");
}

TEST_F(Audio, AGamesClipsGoWithItThoughItsEffectsHaveEnded)
{
    const AudioClip card = Silence("Card", 1);
    audio->LoadGameAudio({card});
    audio->PlaySFX("Card");
    audio->PlaySFX("Card");
    clock.Advance(2);
    audio->UnloadGameAudio();
    // Detached means that no other list shares the samples, so neither the table nor a finished
    // source still holds the clip.
    EXPECT_TRUE(card.samples.isDetached());
}

TEST_F(Audio, AnEffectStartsAtItsOffsetWithinTheClip)
{
    audio->LoadGameAudio({Silence("Countdown", 5)});
    // 3 is used as it is, -1 starts from 0, and 9 lies past the end of the 5 second clip, so
    // nothing plays for it.
    for (const double seekTime : {3.0, -1.0, 9.0})
        audio->PlaySFX("Countdown", seekTime);
    EXPECT_EQ(mixer.Playing().size(), 2);
    EXPECT_EQ(Playing(0).Time(), 3);
    EXPECT_EQ(Playing(1).Time(), 0);
}

TEST_F(Audio, MusicLoopsAndResumesButAnotherGamesPieceStartsAfresh)
{
    audio->LoadGameAudio({Silence("GameplayBGM", 2)});
    audio->PlayBGM("GameplayBGM");
    // 2.5 seconds into a 2 second loop is 0.5, where the music must resume; the second spent
    // stopped does not count.
    clock.Advance(2.5);
    audio->StopMusic();
    clock.Advance(1);
    EXPECT_TRUE(mixer.Playing().isEmpty());
    audio->PlayBGM("GameplayBGM");
    EXPECT_NEAR(Playing().Time(), 0.5, OneFrame);

    audio->StopMusic();
    audio->UnloadGameAudio();
    audio->PlayBGM("GameplayBGM");
    EXPECT_TRUE(mixer.Playing().isEmpty());
    EXPECT_TRUE(Logged("The given key GameplayBGM was not present"));

    // Same name and length but new samples, which is how the service tells another game's piece.
    audio->LoadGameAudio({Silence("GameplayBGM", 2)});
    audio->PlayBGM("GameplayBGM");
    EXPECT_EQ(Playing().Time(), 0);
}

TEST_F(Audio, TheFirstClipOfANameWins)
{
    // The second Dice loses to the first, and the 9 second click to the built-in one, which is
    // shorter than a second.
    audio->LoadGameAudio({Silence("Dice", 1), Silence("Dice", 2), Silence(BUTTON_CLICK, 9)});
    audio->PlaySFX("Dice");
    audio->PlaySFX(BUTTON_CLICK);
    EXPECT_EQ(Playing(0).Clip().Length(), 1);
    EXPECT_LT(Playing(1).Clip().Length(), 1);
}

TEST_F(Audio, SoundsPlayMutedWhileSoundIsOffAndFadeIn)
{
    audio->SetSoundOn(false);
    audio->PlayBGM(APP_BGM);
    audio->PlaySFX(APP_LAUNCH);
    audio->SetMusicVolume(0.5);
    EXPECT_EQ(Playing(0).Volume(), 0);
    EXPECT_EQ(Playing(1).Volume(), 0);

    audio->SetSoundOn(true);
    bool completed = false;
    audio->MuteSFX(false, [&] { completed = true; });
    // Half of the 0.25 second fade: the music is halfway to 0.5 and the effect halfway to 1.
    clock.Step(0.125);
    EXPECT_FLOAT_EQ(Playing(0).Volume(), 0.25);
    EXPECT_FLOAT_EQ(Playing(1).Volume(), 0.5);
    EXPECT_FALSE(completed);
    clock.Step(0.125);
    EXPECT_EQ(Playing(0).Volume(), 0.5);
    EXPECT_EQ(Playing(1).Volume(), 1);
    EXPECT_TRUE(completed);
}

TEST_F(Audio, TheSwitchesSurviveARestart)
{
    audio->Vibrate();
    audio->SetSoundOn(false);
    audio->SetVibrationOn(false);
    settings.Save();

    Start();
    audio->Vibrate();
    // The first service played nothing, so index 0 is the new service's music.
    audio->PlayBGM(APP_BGM);
    EXPECT_EQ(machine->Vibrations, 1);
    EXPECT_EQ(Playing().Volume(), 0);
}

} // namespace ostrel::services

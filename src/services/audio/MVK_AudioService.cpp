#include "services/audio/MVK_AudioService.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_PersistentData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/Device.h"

namespace ostrel::services {
namespace {

const QString AppClipsFolder = ":/AudioClips";
constexpr double FadeSeconds = 0.25;
constexpr float DefaultMusicVolume = 0.25f;
/// Effects heard at once. One more cuts the one that began first short, rather than adding a source for good.
constexpr qsizetype MostEffects = 8;

} // namespace

void MVK_AudioService::PostConstruct()
{
    bgmAudioSource = &mixer->AddSource();
}

bool MVK_AudioService::IsSoundOn() const
{
    return Settings().isSoundOn;
}

void MVK_AudioService::SetSoundOn(bool isOn)
{
    Change(Settings().isSoundOn, isOn);
    MuteBGM(!isOn);
    MuteSFX(!isOn);
}

bool MVK_AudioService::IsVibrationOn() const
{
    return Settings().isVibrationOn;
}

void MVK_AudioService::SetVibrationOn(bool isOn)
{
    Change(Settings().isVibrationOn, isOn);
}

float MVK_AudioService::MusicVolume() const
{
    return Settings().musicVolume;
}

void MVK_AudioService::SetMusicVolume(float volume)
{
    Settings().musicVolume = volume;
    bgmAudioSource->SetVolume(AudibleMusicVolume());
}

void MVK_AudioService::Initialize(MVK_PersistentData& data)
{
    persistentData = &data;
    // They are compiled in, so they stay where they are.
    AddClips(appAudioClipsDictonary, AudioClip::LoadAll(AppClipsFolder, AudioClip::Storage::InPlace));
    SetMusicVolume(DefaultMusicVolume);
}

void MVK_AudioService::LoadGameAudio(const QList<AudioClip>& clips)
{
    AddClips(gameAudioClipsDictonary, clips);
}

void MVK_AudioService::UnloadGameAudio()
{
    if (gameAudioClipsDictonary.isEmpty())
        return;
    MVK_Debug::LogFormat("<MVK_AudioService/UnloadGameAudio> Clips Unloaded: {0}", gameAudioClipsDictonary.size());
    gameAudioClipsDictonary.clear();
    // A finished effect still holds its clip; the game's would stay in memory until the source played again.
    for (AudioSource* source : sfxAudioSources) {
        if (!source->IsPlaying())
            source->Release();
    }
}

void MVK_AudioService::PlayBGM(const QString& key)
{
    bgmAudioSource->Stop();
    const auto clip = FindClip(key);
    if (!clip)
        return;
    // Not by name: every game has a "GameplayBGM" of its own.
    if (!clip->samples.isSharedWith(bgmAudioSource->Clip().samples)) {
        bgmAudioSource->SetVolume(AudibleMusicVolume());
        bgmTimestamp = 0;
    } else if (!IsSoundOn()) {
        // Resumed with sound off, it would otherwise fade out from where it was, audibly.
        bgmAudioSource->SetVolume(0);
    }
    bgmAudioSource->Play(*clip, bgmTimestamp, AudioSource::Repeat::Loop);
    MuteBGM(!IsSoundOn());
}

void MVK_AudioService::PlaySFX(const QString& key, double seekTime)
{
    const auto clip = FindClip(key);
    if (!clip)
        return;
    AudioSource& source = FreeEffectSource();
    source.SetVolume(IsSoundOn() ? 1 : 0);
    source.Play(*clip, seekTime);
    MuteSFX(!IsSoundOn());
}

void MVK_AudioService::MuteBGM(bool shouldMute, std::function<void()> onCompleted)
{
    bgmAudioSource->FadeTo(shouldMute ? 0 : MusicVolume(), FadeSeconds);
    AfterFade(std::move(onCompleted));
}

void MVK_AudioService::MuteSFX(bool shouldMute, std::function<void()> onCompleted)
{
    for (AudioSource* source : sfxAudioSources)
        source->FadeTo(shouldMute ? 0 : 1, FadeSeconds);
    AfterFade(std::move(onCompleted));
}

void MVK_AudioService::StopMusic()
{
    bgmTimestamp = bgmAudioSource->Time();
    bgmAudioSource->Stop();
    StopSFX();
}

void MVK_AudioService::StopSFX()
{
    for (AudioSource* source : sfxAudioSources)
        source->Stop();
}

void MVK_AudioService::Vibrate()
{
    if (IsVibrationOn())
        device->Vibrate();
}

void MVK_AudioService::AddClips(Clips& table, const QList<AudioClip>& clips)
{
    const qsizetype before = table.size();
    for (const AudioClip& clip : clips) {
        if (!table.contains(clip.name))
            table.insert(clip.name, clip);
    }
    if (table.size() > before)
        MVK_Debug::LogFormat("<MVK_AudioService/LoadGameAudio> Clips Loaded: {0}", table.size() - before);
}

std::optional<AudioClip> MVK_AudioService::FindClip(const QString& key) const
{
    for (const Clips* table : {&appAudioClipsDictonary, &gameAudioClipsDictonary}) {
        if (table->contains(key))
            return table->value(key);
    }
    MVK_Debug::LogWarningFormat("KeyNotFoundException: The given key {0} was not present in the dictionary.", key);
    return std::nullopt;
}

/// The sources are kept in the order they last began, so the first free one, or else the first, began longest ago.
AudioSource& MVK_AudioService::FreeEffectSource()
{
    const auto free = std::ranges::find_if_not(sfxAudioSources, &AudioSource::IsPlaying);
    AudioSource* source = nullptr;
    if (free != sfxAudioSources.end())
        source = *free;
    else if (sfxAudioSources.size() < MostEffects)
        source = &mixer->AddSource();
    else
        source = sfxAudioSources.first();
    sfxAudioSources.removeOne(source);
    sfxAudioSources.append(source);
    return *source;
}

/// A choice of the player's is stored at once, or a kill would forget it.
void MVK_AudioService::Change(bool& setting, bool value)
{
    if (std::exchange(setting, value) != value)
        Settings().Save();
}

MVK_PersistentData& MVK_AudioService::Settings() const
{
    if (!persistentData)
        throw std::logic_error("The audio service is not initialized");
    return *persistentData;
}

float MVK_AudioService::AudibleMusicVolume() const
{
    return IsSoundOn() ? MusicVolume() : 0;
}

void MVK_AudioService::AfterFade(std::function<void()> action)
{
    if (action)
        Schedule(FadeSeconds, std::move(action));
}

} // namespace ostrel::services

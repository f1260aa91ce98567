/*
 * Plays one looping piece of music and a pool of overlapping effects through sources of an
 * injected mixer, and applies the player's sound settings to them. Clips are looked up by name, in
 * the application's table first and then in the game's. PostConstruct makes the music source and
 * Initialize supplies the settings, so both must have run before anything is played.
 */
#pragma once

#include "core/services/MVK_IAudioService.h"
#include "platform/injection/Inject.h"

#include <QHash>

namespace ostrel {
class AudioMixer;
class AudioSource;
class Device;
} // namespace ostrel

namespace ostrel::services {

class MVK_AudioService : public MVK_IAudioService, public Service {
public:
    void PostConstruct() override;

    bool IsSoundOn() const override;
    void SetSoundOn(bool isOn) override;
    bool IsVibrationOn() const override;
    void SetVibrationOn(bool isOn) override;
    float MusicVolume() const override;
    void SetMusicVolume(float volume) override;

    void Initialize(MVK_PersistentData& data) override;
    void LoadGameAudio(const QList<AudioClip>& clips) override;
    void UnloadGameAudio() override;
    void PlayBGM(const QString& key) override;
    void PlaySFX(const QString& key, double seekTime = 0) override;
    void MuteBGM(bool shouldMute, std::function<void()> onCompleted = {}) override;
    void MuteSFX(bool shouldMute, std::function<void()> onCompleted = {}) override;
    void StopMusic() override;
    void StopSFX() override;
    void Vibrate() override;

private:
    using Clips = QHash<QString, AudioClip>;

    static void AddClips(Clips& table, const QList<AudioClip>& clips);
    std::optional<AudioClip> FindClip(const QString& key) const;
    AudioSource& FreeEffectSource();
    MVK_PersistentData& Settings() const;
    void Change(bool& setting, bool value);
    float AudibleMusicVolume() const;
    void AfterFade(std::function<void()> action);

    Inject<AudioMixer> mixer{this};
    Inject<Device> device{this};
    // Not owned. Null until Initialize, and Settings() throws while it is.
    MVK_PersistentData* persistentData = nullptr;
    AudioSource* bgmAudioSource = nullptr;
    QList<AudioSource*> sfxAudioSources;
    Clips appAudioClipsDictonary;
    Clips gameAudioClipsDictonary;
    // Seconds into the music, saved by StopMusic. PlayBGM resumes from it only when given the clip
    // that the source already holds; another clip resets it to 0.
    double bgmTimestamp = 0;
};

} // namespace ostrel::services

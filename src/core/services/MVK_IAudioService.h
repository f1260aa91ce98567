#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>

namespace ostrel {

struct MVK_PersistentData;

/// The keys of the application's own clips.
namespace MVK_AudioConstants {
inline const QString BUTTON_CLICK = "ButtonClick";
inline const QString MESSAGE_SFX = "MessageSFX";
inline const QString EMOJI_SFX = "EmojiSFX";
inline const QString SEARCH_SIREN = "SearchSiren";
inline const QString APP_LAUNCH = "AppLaunch";
inline const QString APP_BGM = "AppBGM";
} // namespace MVK_AudioConstants

/// Music, sound effects and vibration, under the player's two switches. A clip's key is its name.
class MVK_IAudioService {
public:
    virtual ~MVK_IAudioService() = default;

    virtual bool IsSoundOn() const = 0;
    virtual void SetSoundOn(bool isOn) = 0;
    virtual bool IsVibrationOn() const = 0;
    virtual void SetVibrationOn(bool isOn) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    /// The settings are read from and written to `persistentData`, which must outlive the service's use.
    virtual void Initialize(MVK_PersistentData& persistentData) = 0;
    /// A lobby hands over its bundle's sounds: `LoadGameAudio(ContentBundle::AudioClips("ludo"))`.
    virtual void LoadGameAudio(const QList<AudioClip>& clips) = 0;
    virtual void UnloadGameAudio() = 0;

    /// Loops a piece. The piece that played last resumes where StopMusic left it.
    virtual void PlayBGM(const QString& key) = 0;
    /// Plays an effect over those that are playing, from `seekTime` seconds into it.
    virtual void PlaySFX(const QString& key, double seekTime = 0) = 0;
    virtual void MuteBGM(bool shouldMute, std::function<void()> onCompleted = {}) = 0;
    virtual void MuteSFX(bool shouldMute, std::function<void()> onCompleted = {}) = 0;
    /// Stops the effects too.
    virtual void StopMusic() = 0;
    virtual void StopSFX() = 0;
    virtual void Vibrate() = 0;
};

} // namespace ostrel

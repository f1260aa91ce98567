/*
 * Replaces the audio and text services in tests with versions that need no device and no language
 * files. Calls that would play, load or switch something do nothing, vibrations are counted, and a
 * text lookup gives back its key so that a test can tell which text was asked for.
 */
#pragma once

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::callbreak {

/// Hears only whether the device vibrates.
struct QuietAudio : MVK_IAudioService {
    bool IsSoundOn() const override { return true; }
    void SetSoundOn(bool) override { }
    // Fixed to on, whatever the setter is given, so code that asks before it vibrates still
    // reaches Vibrate.
    bool IsVibrationOn() const override { return true; }
    void SetVibrationOn(bool) override { }
    float MusicVolume() const override { return 1; }
    void SetMusicVolume(float) override { }
    void Initialize(MVK_PersistentData&) override { }
    void LoadGameAudio(const QList<AudioClip>&) override { }
    void UnloadGameAudio() override { }
    void PlayBGM(const QString&) override { }
    void PlaySFX(const QString&, double) override { }
    // The callback is dropped without being called, here and in MuteSFX, so nothing that waits for
    // it will run.
    void MuteBGM(bool, std::function<void()>) override { }
    void MuteSFX(bool, std::function<void()>) override { }
    void StopMusic() override { }
    void StopSFX() override { }
    void Vibrate() override { ++vibrations; }
    int vibrations = 0;
};

/// Shows a key as "[key]" and leaves numbers as they are.
struct KeyShowingTexts : MVK_ILocalizationService {
    MVK_LocalizationEnums::Language CurrentLanguage() const override { return {}; }
    void SetCurrentLanguage(MVK_LocalizationEnums::Language) override { }
    void Initialize() override { }
    void LoadGameJson(const QString&) override { }
    void UnloadGameJson() override { }
    void SwitchLanguage(MVK_LocalizationEnums::Language) override { }
    // The label stays untouched; only texts fetched through GetText can be checked.
    void LocalizeText(Label*, const QString&, bool) override { }
    QString GetText(const QString& key) const override { return '[' + key + ']'; }
    QString LocalizeNumber(const QString& text) const override { return text; }
};

} // namespace ostrel::callbreak

#pragma once

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::rummy::test {

/// Texts by key as the test lays them out; any other key is its own text.
class Texts : public MVK_ILocalizationService {
public:
    // Holds the separator from the start, so code that looks it up gets a colon and not the key.
    QHash<QString, QString> texts{{"Symbol_011", ":"}};

    MVK_LocalizationEnums::Language CurrentLanguage() const override { return {}; }
    void SetCurrentLanguage(MVK_LocalizationEnums::Language) override { }
    void Initialize() override { }
    void LoadGameJson(const QString&) override { }
    void UnloadGameJson() override { }
    void SwitchLanguage(MVK_LocalizationEnums::Language) override { }
    void LocalizeText(Label* label, const QString& text, bool isKey) override;
    QString GetText(const QString& key) const override { return texts.value(key, key); }
    QString LocalizeNumber(const QString& text) const override { return text; }
};

/// Remembers the effects that were played.
class Sounds : public MVK_IAudioService {
public:
    QStringList played;

    bool IsSoundOn() const override { return true; }
    void SetSoundOn(bool) override { }
    bool IsVibrationOn() const override { return true; }
    void SetVibrationOn(bool) override { }
    float MusicVolume() const override { return 1; }
    void SetMusicVolume(float) override { }
    void Initialize(MVK_PersistentData&) override { }
    void LoadGameAudio(const QList<AudioClip>&) override { }
    void UnloadGameAudio() override { }
    void PlayBGM(const QString&) override { }
    // Repeats are kept and the second argument is dropped, so the size of the list counts the
    // calls.
    void PlaySFX(const QString& key, double) override { played.append(key); }
    void MuteBGM(bool, std::function<void()>) override { }
    void MuteSFX(bool, std::function<void()>) override { }
    void StopMusic() override { }
    void StopSFX() override { }
    void Vibrate() override { }
};

} // namespace ostrel::rummy::test

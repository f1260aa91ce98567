#pragma once

// Only in this header, as the support library knows the platform alone: a test that includes it links the core.
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "ui/text/Label.h"

#include <functional>

namespace ostrel::test {

/// Plays nothing, and remembers the music, the effects asked for and the vibrations.
class SilentAudio : public MVK_IAudioService {
public:
    QString music;
    QStringList played;
    QList<double> seekTimes;
    int vibrations = 0;

    bool IsSoundOn() const override { return true; }
    void SetSoundOn(bool) override { }
    bool IsVibrationOn() const override { return true; }
    void SetVibrationOn(bool) override { }
    float MusicVolume() const override { return 1; }
    void SetMusicVolume(float) override { }
    void Initialize(MVK_PersistentData&) override { }
    void LoadGameAudio(const QList<AudioClip>&) override { }
    void UnloadGameAudio() override { }
    void PlayBGM(const QString& key) override { music = key; }
    void PlaySFX(const QString& key, double seekTime) override
    {
        played.append(key);
        seekTimes.append(seekTime);
    }
    void MuteBGM(bool, std::function<void()>) override { }
    void MuteSFX(bool, std::function<void()>) override { }
    void StopMusic() override { music.clear(); }
    void StopSFX() override { }
    void Vibrate() override { ++vibrations; }
};

/// Texts from the test's own table first, then from `lookup` (the key itself unless told otherwise); numbers stay as
/// they are, and the language never changes.
class SilentTexts : public MVK_ILocalizationService {
public:
    using Lookup = std::function<QString(const QString&)>;

    explicit SilentTexts(Lookup lookup = [](const QString& key) { return key; })
        : lookup(std::move(lookup))
    {
    }

    QHash<QString, QString> texts;

    MVK_LocalizationEnums::Language CurrentLanguage() const override { return {}; }
    void SetCurrentLanguage(MVK_LocalizationEnums::Language) override { }
    void Initialize() override { }
    void LoadGameJson(const QString&) override { }
    void UnloadGameJson() override { }
    void SwitchLanguage(MVK_LocalizationEnums::Language) override { }
    void LocalizeText(Label* label, const QString& text, bool isKey) override
    {
        label->SetText(isKey ? GetText(text) : text);
    }
    QString GetText(const QString& key) const override
    {
        const auto found = texts.find(key);
        return found != texts.end() ? *found : lookup(key);
    }
    QString LocalizeNumber(const QString& text) const override { return text; }

private:
    Lookup lookup;
};

/// The little of the application that a game's pieces read: no country, no pro account, every state valid.
class SilentAppModel : public MVK_IAppModel {
public:
    std::optional<MVK_Country> Country() const override { return std::nullopt; }
    bool IsProActive() const override { return false; }
    bool IsConvertedToPro() const override { return false; }
    QString EmailContent() const override { return {}; }
    QString LanguageTag() const override { return "english"; }
    QString GetUPIWithdrawLimit() const override { return {}; }
    QString GetBankWithdrawLimit() const override { return {}; }
    QString GetMaxWithdrawalsPerDayLimit() const override { return {}; }
    QString GetMaxWithdrawalLimit() const override { return {}; }
    bool IsValidState(const QString&) const override { return true; }
};

} // namespace ostrel::test

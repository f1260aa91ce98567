#pragma once

// Only in this header, as the support library knows the platform alone: a test that includes it links the core.
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/MVK_ISocketService.h"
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

/// One connection for every game, which is active from the start, delivers what a test hands it and keeps what is
/// sent.
class FakeConnection : public MVK_ISocketConnection {
public:
    QString SocketID() const override { return id; }
    bool IsActive() const override { return true; }
    bool IsConnected() const override { return true; }
    int UsersCount() const override { return 0; }
    void Initialize(const QString&, const QString&, bool, const QString&) override { }
    bool IsEquals(const QString& socketID) const override { return socketID.compare(id, Qt::CaseInsensitive) == 0; }
    bool Connect(const QString&) override { return false; }
    bool Disconnect() override { return false; }
    bool Reconnect(const QString&) override { return false; }
    void Send(const QString& event, const MVK_SocketVo& record) override { sent.append({event, record.ToJson()}); }
    void IgnoreLogs(const QString&) override { }

    /// Hands the event to its listeners, as the server would.
    void Deliver(const QString& event, const QString& json)
    {
        const MVK_SocketVo envelope(id, json);
        for (const Listener& listener : QList(listeners.value(event))) {
            if (listener.owner.IsAlive())
                listener.call(envelope);
        }
    }

    /// What closing the connection does, as a retry does first: every listener is forgotten.
    void ForgetListeners() { listeners.clear(); }

    QString id;
    QList<std::pair<QString, QString>> sent;

protected:
    void Add(const QString& event, Listener listener) override { listeners[event].append(std::move(listener)); }
    void Remove(const QString& event, const Lifetime& owner, const std::optional<SignalBase::Key>& method) override
    {
        listeners[event].removeIf([&](const Listener& listener) {
            return listener.owner == owner && (!method || listener.method == *method);
        });
    }

private:
    QHash<QString, QList<Listener>> listeners;
};

/// Every game on the one `connection`.
class FakeSocketService : public MVK_ISocketService {
public:
    MVK_ISocketConnection& ZidureZizuv() override { return connection; }
    MVK_ISocketConnection& Ludo() override { return connection; }
    MVK_ISocketConnection& Tresko() override { return connection; }
    MVK_ISocketConnection& Callbreak() override { return connection; }
    MVK_ISocketConnection& SnakesAndLadders() override { return connection; }
    MVK_ISocketConnection& MegaTournament() override { return connection; }
    MVK_ISocketConnection& Rummy() override { return connection; }
    MVK_ISocketConnection& Jinsor() override { return connection; }
    MVK_ISocketConnection& HandCricket() override { return connection; }
    void Initialize(const MVK_SocketUrls&, bool, const QString&) override { }
    void Disconnect(bool) override { }
    MVK_ISocketConnection* GetSocketConnectionByID(const QString&) override { return &connection; }
    MVK_ISocketConnection* GetActiveGameSocketConnection() override { return &connection; }
    bool IsConnected() override { return true; }
    bool IsDisconnected() override { return false; }

    FakeConnection connection;
};

} // namespace ostrel::test

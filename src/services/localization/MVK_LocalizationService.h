#pragma once

#include "core/services/MVK_ILocalizationService.h"
#include "platform/injection/Inject.h"
#include "ui/text/Texts.h"

#include <QHash>

namespace ostrel {
class DataFolder;
class Device;
class MVK_IPreferencesService;
struct MVK_BuildConfig;
} // namespace ostrel

namespace ostrel::services {

/// Hindi is Unicode, unless the build configuration names a font in the legacy encoding: only then are its texts and
/// numbers converted and its spacing tightened.
class MVK_LocalizationService : public MVK_ILocalizationService, public Service {
public:
    MVK_LocalizationEnums::Language CurrentLanguage() const override;
    void SetCurrentLanguage(MVK_LocalizationEnums::Language language) override;

    void Initialize() override;
    void LoadGameJson(const QString& gameId) override;
    void UnloadGameJson() override;
    void SwitchLanguage(MVK_LocalizationEnums::Language language) override;

    void LocalizeText(Label* textAsset, const QString& text, bool isKey = true) override;
    QString GetText(const QString& key) const override;
    QString LocalizeNumber(const QString& text) const override;

    /// Empty for the theme's own fonts.
    QString GetFont() const { return fontAsset.family; }
    double GetWordSpacing() const { return fontAsset.wordSpacing; }
    double GetLineSpacing() const { return fontAsset.lineSpacing; }

private:
    using Table = QHash<QString, QString>;

    void LoadLanguage();
    Table LoadJson(const QString& gameId) const;
    Table LoadDownloadedJson(const QString& name) const;
    void LogGameLocalizationKeys() const;
    bool IsLegacyEncoding() const { return !fontAsset.family.isEmpty(); }

    Inject<MVK_IPreferencesService> preferencesService{this};
    Inject<MVK_BuildConfig> buildConfig{this};
    Inject<DataFolder> dataFolder{this};
    Inject<Device> device{this};
    /// Kept apart, so that unloading a game can never take one of the application's texts with it.
    Table localizationDictionary;
    Table gameLocalizationDictionary;
    QString legacyFontFamily;
    LanguageFont fontAsset;
};

} // namespace ostrel::services

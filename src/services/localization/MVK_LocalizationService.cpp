#include "services/localization/MVK_LocalizationService.h"

#include "core/build/MVK_BuildConfig.h"
#include "core/build/MVK_Constants.h"
#include "core/logging/MVK_Debug.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "platform/device/Device.h"
#include "platform/json/JsonFields.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "services/downloads/DataFiles.h"
#include "services/localization/MVK_UnicodeToKrutidev.h"
#include "ui/text/Label.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace ostrel::services {
namespace {

using MVK_LocalizationEnums::Language;

const QString LanguageKey = "Language";
constexpr double LegacySpacing = -35;

QString TableName(const QString& gameId, Language language)
{
    static const std::pair<QString, QString> GameCodes[] = {
        {MVK_GameIDs::LUDO, "kdo"},
        {MVK_GameIDs::TRESKO, "qx"},
        {MVK_GameIDs::CALLBREAK, "cb"},
        {MVK_GameIDs::MEGA_LUDO, "ml"},
        {MVK_GameIDs::RUMMY, "myo"},
        {MVK_GameIDs::JINSOR, "jns"},
        {MVK_GameIDs::SNAKES_AND_LADDERS, "snl"},
        {MVK_GameIDs::HAND_CRICKET, "hc"},
    };
    const QString suffix = language == Language::hindi ? "-hindi" : "-english";
    for (const auto& [id, code] : GameCodes) {
        if (id.compare(gameId, Qt::CaseInsensitive) == 0)
            return code + suffix;
    }
    return "ox" + suffix;
}

/// Throws JsonError. A null stands for no text.
QHash<QString, QString> ParseTable(const QByteArray& json)
{
    const auto texts = FromJsonValue<QMap<QString, std::optional<QString>>>(Json::ParseUtf8(json));
    QHash<QString, QString> table;
    for (const auto& [key, text] : texts.asKeyValueRange()) {
        if (text)
            table.insert(key, *text);
    }
    return table;
}

QHash<QString, QString> LoadBuiltInJson(const QString& name)
{
    try {
        return ParseTable(ReadFile(":/Jsons/" + name + ".json").value_or("{}"));
    } catch (const JsonError& error) {
        MVK_Debug::LogWarningFormat(
            "<MVK_LocalizationService/LoadJson> Default json {0} couldn't be loaded. Exception: {1}", name,
            error.what());
        return {};
    }
}

/// The font's family; empty when no file is named or it cannot be loaded, which leaves Hindi readable as Unicode.
QString LoadLegacyFont(const QString& file)
{
    if (file.isEmpty())
        return {};
    const QString family = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)).value(0);
    if (family.isEmpty())
        MVK_Debug::LogErrorFormat("<MVK_LocalizationService/LoadLegacyFont> '{0}' couldn't be loaded.", file);
    return family;
}

/// Callers pass finished texts as keys too, so only what has a key's form counts as missing.
bool LooksLikeKey(const QString& text)
{
    static const QRegularExpression KeyForm(R"(^([A-Z][A-Za-z]*_)+\d{3}$)");
    return KeyForm.match(text).hasMatch();
}

Texts& TemplateTexts()
{
    return Texts::Of(Stage::Get().GetTemplates().Engine());
}

} // namespace

Language MVK_LocalizationService::CurrentLanguage() const
{
    return preferencesService->GetInt(LanguageKey) == int(Language::hindi) ? Language::hindi : Language::english;
}

void MVK_LocalizationService::SetCurrentLanguage(Language language)
{
    preferencesService->SetInt(LanguageKey, int(language));
}

void MVK_LocalizationService::Initialize()
{
    const auto lookup = [this, lifetime = GetLifetime()](const QString& key) {
        return lifetime.IsAlive() ? GetText(key) : key;
    };
    TemplateTexts().SetLookup(lookup);
    // The device draws in the system's fonts, so it gets texts that are never converted.
    device->Translate = [this, lifetime = GetLifetime()](const QString& key) {
        return lifetime.IsAlive() ? localizationDictionary.value(key, key) : key;
    };
    legacyFontFamily = LoadLegacyFont(buildConfig->legacyHindiFont);
    LoadLanguage();
}

void MVK_LocalizationService::LoadGameJson(const QString& gameId)
{
    gameLocalizationDictionary = LoadJson(gameId);
    LogGameLocalizationKeys();
}

void MVK_LocalizationService::UnloadGameJson()
{
    MVK_Debug::LogFormat("<MVK_LocalizationService/UnloadGameJson> Keys Unloaded: {0}",
                         gameLocalizationDictionary.size());
    gameLocalizationDictionary.clear();
}

void MVK_LocalizationService::SwitchLanguage(Language language)
{
    SetCurrentLanguage(language);
    LoadLanguage();
    OnSwitchLanguage.Dispatch();
}

void MVK_LocalizationService::LocalizeText(Label* textAsset, const QString& text, bool isKey)
{
    if (isKey && !text.isEmpty()) {
        textAsset->SetKey(text);
        return;
    }
    textAsset->SetText(text);
    textAsset->SetLocalized(true);
}

QString MVK_LocalizationService::GetText(const QString& key) const
{
    const QString text = localizationDictionary.value(key, gameLocalizationDictionary.value(key, key));
    if (text != key)
        return IsLegacyEncoding() ? MVK_UnicodeToKrutidev::UnicodeToKrutiDev(text) : text;
    if (LooksLikeKey(key))
        Log::Fault("<MVK_LocalizationService/GetText> There is no text for the key " + key);
    return key;
}

QString MVK_LocalizationService::LocalizeNumber(const QString& text) const
{
    if (!IsLegacyEncoding())
        return text;
    return QString(text).replace('-', '&').replace('.', '-').replace(',', ']').replace("<sprite=0>", "<sprite=1>");
}

void MVK_LocalizationService::LoadLanguage()
{
    localizationDictionary = LoadJson({});
    LogGameLocalizationKeys();
    const bool isLegacy = CurrentLanguage() == Language::hindi && !legacyFontFamily.isEmpty();
    fontAsset = isLegacy ? LanguageFont{legacyFontFamily, LegacySpacing, LegacySpacing} : LanguageFont();
    TemplateTexts().Reload(fontAsset);
}

MVK_LocalizationService::Table MVK_LocalizationService::LoadJson(const QString& gameId) const
{
    const QString name = TableName(gameId, CurrentLanguage());
    Table table = LoadBuiltInJson(name);
    const Table downloaded = LoadDownloadedJson(name);
    table.insert(downloaded);
    MVK_Debug::LogFormat("<MVK_LocalizationService/LoadJson> {0} localization json used is: {1}",
                         gameId.isEmpty() ? "App" : gameId, downloaded.isEmpty() ? "Local" : "Downloaded");
    return table;
}

MVK_LocalizationService::Table MVK_LocalizationService::LoadDownloadedJson(const QString& name) const
{
    const QByteArray json = DataFiles::ReadDownloaded(*dataFolder, name);
    try {
        return json.isEmpty() ? Table() : ParseTable(json);
    } catch (const JsonError&) {
        MVK_Debug::LogWarningFormat("<MVK_LocalizationService/LoadJson> Json {0} cannot be loaded because it has "
                                    "been altered or is in incorrect format.",
                                    name);
        return {};
    }
}

void MVK_LocalizationService::LogGameLocalizationKeys() const
{
    for (const QString& key : gameLocalizationDictionary.keys()) {
        if (localizationDictionary.contains(key))
            MVK_Debug::LogWarningFormat(
                "<MVK_LocalizationService/AddGameLocalizationKeys> Dictionary already contains Key: {0}", key);
    }
    MVK_Debug::LogFormat("<MVK_LocalizationService/AddGameLocalizationKeys> Keys Loaded: {0}",
                         gameLocalizationDictionary.size());
}

} // namespace ostrel::services

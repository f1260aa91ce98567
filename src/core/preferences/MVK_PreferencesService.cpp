/*
 * Keeps preferences in a file, with texts passing through the cryptography service on their way in
 * and out, while integers and key names go to the file as they are.
 */
#include "core/preferences/MVK_PreferencesService.h"

#include "core/preferences/MVK_ICryptographyService.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel {

QString MVK_PreferencesService::GetString(const QString& key, const QString& defaultValue)
{
    // The default goes through Decrypt as well, which gives back a text that is not in the stored
    // form.
    return cryptographyService->Decrypt(file->GetString(key, defaultValue));
}

void MVK_PreferencesService::SetString(const QString& key, const QString& value)
{
    // When encryption fails, the value stored before stays.
    if (const std::optional<QString> encrypted = cryptographyService->Encrypt(value))
        file->SetString(key, *encrypted);
}

int MVK_PreferencesService::GetInt(const QString& key, int defaultValue)
{
    return file->GetInt(key, defaultValue);
}

void MVK_PreferencesService::SetInt(const QString& key, int value)
{
    file->SetInt(key, value);
}

bool MVK_PreferencesService::HasKey(const QString& key)
{
    return file->HasKey(key);
}

void MVK_PreferencesService::DeleteKey(const QString& key)
{
    file->DeleteKey(key);
}

} // namespace ostrel

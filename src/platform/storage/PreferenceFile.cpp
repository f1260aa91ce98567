#include "platform/storage/PreferenceFile.h"

#include "platform/signals/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <QJsonDocument>

namespace ostrel {

PreferenceFile::PreferenceFile(const DataFolder& folder)
    : path(folder.Path("preferences.json"))
    , values(QJsonDocument::fromJson(ReadFile(path).value_or("")).object())
{
}

QString PreferenceFile::GetString(const QString& key, const QString& defaultValue) const
{
    return values.value(key).toString(defaultValue);
}

void PreferenceFile::SetString(const QString& key, const QString& value)
{
    Set(key, value);
}

int PreferenceFile::GetInt(const QString& key, int defaultValue) const
{
    return values.value(key).toInt(defaultValue);
}

void PreferenceFile::SetInt(const QString& key, int value)
{
    Set(key, value);
}

bool PreferenceFile::HasKey(const QString& key) const
{
    return values.contains(key);
}

void PreferenceFile::DeleteKey(const QString& key)
{
    Set(key, QJsonValue::Undefined);
}

/// When the disk fails, the value holds for this run and is written with the next one.
void PreferenceFile::Set(const QString& key, const QJsonValue& value)
{
    if (isWritten && values.value(key) == value)
        return;
    values.insert(key, value);
    try {
        WriteFileAtomically(path, QJsonDocument(values).toJson(), FileAccess::OwnerOnly);
        isWritten = true;
    } catch (const FileError& error) {
        isWritten = false;
        Log::Write(Log::Level::Error, QString("<PreferenceFile/Set> Exception: ") + error.what());
    }
}

} // namespace ostrel

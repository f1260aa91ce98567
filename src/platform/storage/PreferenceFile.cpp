#include "platform/storage/PreferenceFile.h"

#include "platform/signals/Log.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <QJsonDocument>
#include <mutex>
#include <optional>
#include <utility>

namespace ostrel {

/// Writes the latest values it was handed, one whole file at a time; values handed while it writes replace each other.
struct PreferenceFile::Writer {
    explicit Writer(QString path)
        : path(std::move(path))
    {
    }

    void Hand(QJsonObject values)
    {
        background.Hand([&values](QJsonObject& waiting) { waiting = std::move(values); });
    }

    void Wait() { background.Wait(); }

    /// The failure of the last write, once.
    std::optional<QString> TakeFailure()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(failure, std::nullopt);
    }

    bool HasFailed()
    {
        const std::scoped_lock lock(mutex);
        return hasFailed;
    }

private:
    void Write(const QJsonObject& values)
    {
        std::optional<QString> error;
        try {
            WriteFileAtomically(path, QJsonDocument(values).toJson(), FileAccess::OwnerOnly);
        } catch (const FileError& fault) {
            error = fault.what();
        }
        const std::scoped_lock lock(mutex);
        hasFailed = error.has_value();
        if (error)
            failure = error;
    }

    const QString path;
    std::mutex mutex;
    std::optional<QString> failure;
    bool hasFailed = false;
    // Last, so that it writes what waits before the rest goes.
    BackgroundWriter<QJsonObject> background{[this](QJsonObject& values) { Write(values); }};
};

PreferenceFile::PreferenceFile(const DataFolder& folder)
    : path(folder.Path("preferences.json"))
    , values(QJsonDocument::fromJson(ReadFile(path).value_or("")).object())
    , writer(std::make_unique<Writer>(path))
{
}

PreferenceFile::~PreferenceFile()
{
    // The writer finishes what it holds before its thread ends.
    Save();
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

void PreferenceFile::SetDeferred(bool deferred)
{
    isDeferred = deferred;
    if (!deferred) {
        Save();
        Wait();
    }
}

void PreferenceFile::Save()
{
    ReportFailure();
    if (std::exchange(isChanged, false))
        writer->Hand(values);
}

void PreferenceFile::Wait()
{
    writer->Wait();
    ReportFailure();
}

/// When the disk fails, the value holds for this run and is written with the next change.
void PreferenceFile::Set(const QString& key, const QJsonValue& value)
{
    if (!writer->HasFailed() && values.value(key) == value)
        return;
    values.insert(key, value);
    isChanged = true;
    if (!isDeferred) {
        Save();
        Wait();
    }
}

void PreferenceFile::ReportFailure()
{
    if (const std::optional<QString> failure = writer->TakeFailure())
        Log::Write(Log::Level::Error, "<PreferenceFile/Set> Exception: " + *failure);
}

} // namespace ostrel

#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>

namespace ostrel {

class DataFolder;

/// The device's key-value store of plain texts and integers, in a file that only its owner can read. A damaged file,
/// or a value of the other kind, gives the defaults.
///
/// Every change is written at once, unless writing is deferred: changes then wait for `Save`, which hands them to a
/// writer of its own thread. The application saves after each frame, so a frame's changes cost one write and no frame
/// waits for the disk.
class PreferenceFile {
public:
    explicit PreferenceFile(const DataFolder& folder);
    /// Saves what waits and returns once it is written.
    ~PreferenceFile();
    Q_DISABLE_COPY_MOVE(PreferenceFile)

    QString GetString(const QString& key, const QString& defaultValue = {}) const;
    void SetString(const QString& key, const QString& value);
    int GetInt(const QString& key, int defaultValue = 0) const;
    void SetInt(const QString& key, int value);
    bool HasKey(const QString& key) const;
    void DeleteKey(const QString& key);

    /// Turned off, it writes what waits, and returns when that is on disk.
    void SetDeferred(bool isDeferred);
    /// Hands the changes since the last save to the writer.
    void Save();
    /// Returns when what was saved is on disk, or has failed.
    void Wait();

    const QString& Path() const { return path; }

private:
    struct Writer;

    void Set(const QString& key, const QJsonValue& value);
    void ReportFailure();

    QString path;
    QJsonObject values;
    std::unique_ptr<Writer> writer;
    bool isChanged = false;
    bool isDeferred = false;
};

} // namespace ostrel

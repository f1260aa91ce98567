#pragma once

#include <QJsonObject>
#include <QString>

namespace ostrel {

class DataFolder;

/// The device's key-value store of plain texts and integers. Every change is written at once, to a file that only its
/// owner can read. A damaged file, or a value of the other kind, gives the defaults.
class PreferenceFile {
public:
    explicit PreferenceFile(const DataFolder& folder);
    Q_DISABLE_COPY_MOVE(PreferenceFile)

    QString GetString(const QString& key, const QString& defaultValue = {}) const;
    void SetString(const QString& key, const QString& value);
    int GetInt(const QString& key, int defaultValue = 0) const;
    void SetInt(const QString& key, int value);
    bool HasKey(const QString& key) const;
    void DeleteKey(const QString& key);

    const QString& Path() const { return path; }

private:
    void Set(const QString& key, const QJsonValue& value);

    QString path;
    QJsonObject values;
    bool isWritten = true;
};

} // namespace ostrel

#pragma once

#include <QFile>
#include <QStringList>
#include <mutex>

namespace ostrel {

/// A log of bounded size, in a file that only its owner can read. When the file is full it takes the place of
/// "<path>.1", and a new one is begun. Safe on any thread.
class CallLog {
public:
    static constexpr qint64 DefaultFileLimit = 1024 * 1024;

    explicit CallLog(const QString& path, qint64 fileLimit = DefaultFileLimit);

    void Write(const QString& service, const QString& call);
    /// What the log holds, oldest first, each as "<service> <call>".
    QStringList Lines() const;

private:
    void Open();
    QString OlderPath() const { return file.fileName() + ".1"; }

    const qint64 fileLimit;
    mutable std::mutex mutex;
    QFile file;
};

} // namespace ostrel

#pragma once

#include <QStringList>
#include <memory>

namespace ostrel {

/// A log of bounded size, in a file that only its owner can read. When the file is full it takes the place of
/// "<path>.1", and a new one is begun. Safe on any thread.
///
/// A call is written by a thread of the log's own, in the order of the calls, a moment after `Write` returns: a press
/// that logs never waits for the disk.
class CallLog {
public:
    static constexpr qint64 DefaultFileLimit = 1024 * 1024;

    explicit CallLog(const QString& path, qint64 fileLimit = DefaultFileLimit);
    /// Writes what waits first.
    ~CallLog();
    Q_DISABLE_COPY_MOVE(CallLog)

    void Write(const QString& service, const QString& call);
    /// Returns when every call written so far is in the file.
    void Flush() const;
    /// What the log holds, oldest first, each as "<service> <call>".
    QStringList Lines() const;

private:
    struct Writer;

    const QString path;
    std::unique_ptr<Writer> writer;
};

} // namespace ostrel

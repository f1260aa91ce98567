#include "platform/device/CallLog.h"

#include "platform/signals/Secrets.h"
#include "platform/storage/BackgroundWriter.h"

#include <QFile>
#include <utility>
#include <vector>

namespace ostrel {

namespace {
constexpr qsizetype LongestLine = 4000;

struct Call {
    QString service;
    QString text;
};

QByteArray Line(const Call& call)
{
    // Masked here rather than by the caller: the expressions cost more than the write.
    const QString text = MaskSecrets(call.text).left(LongestLine).trimmed().replace('\n', "\\n");
    return (call.service + ' ' + text + '\n').toUtf8();
}
} // namespace

/// Appends the calls to the file in batches, in the order of the calls.
struct CallLog::Writer {
    Writer(const QString& path, qint64 fileLimit)
        : fileLimit(fileLimit)
        , file(path)
    {
    }

    void Hand(Call call)
    {
        background.Hand([&call](std::vector<Call>& waiting) { waiting.push_back(std::move(call)); });
    }

    void Wait() { background.Wait(); }

private:
    void Append(const std::vector<Call>& calls)
    {
        QByteArray bytes;
        if (!file.isOpen())
            Open();
        for (const Call& call : calls) {
            const QByteArray line = Line(call);
            if (file.isOpen() && file.size() + bytes.size() + line.size() > fileLimit) {
                file.write(bytes);
                bytes.clear();
                file.close();
                QFile::remove(file.fileName() + ".1");
                QFile::rename(file.fileName(), file.fileName() + ".1");
                Open();
            }
            bytes += line;
        }
        if (file.isOpen())
            file.write(bytes);
    }

    void Open()
    {
        // Unbuffered, so that a batch is in the file once it is written, also when the program then crashes.
        file.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
    }

    const qint64 fileLimit;
    QFile file;
    // Last, so that it writes what waits before the file goes.
    BackgroundWriter<std::vector<Call>> background{[this](std::vector<Call>& calls) { Append(calls); }};
};

CallLog::CallLog(const QString& path, qint64 fileLimit)
    : path(path)
    , writer(std::make_unique<Writer>(path, fileLimit))
{
}

CallLog::~CallLog() = default;

void CallLog::Write(const QString& service, const QString& call)
{
    writer->Hand({service, call});
}

void CallLog::Flush() const
{
    writer->Wait();
}

QStringList CallLog::Lines() const
{
    Flush();
    QStringList lines;
    for (const QString& part : {path + ".1", path}) {
        if (QFile file(part); file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

} // namespace ostrel

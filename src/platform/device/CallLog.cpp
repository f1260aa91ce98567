#include "platform/device/CallLog.h"

#include "platform/signals/Secrets.h"

namespace ostrel {

namespace {
constexpr qsizetype LongestLine = 4000;
}

CallLog::CallLog(const QString& path, qint64 fileLimit)
    : fileLimit(fileLimit)
    , file(path)
{
    Open();
}

void CallLog::Write(const QString& service, const QString& call)
{
    const QString text = MaskSecrets(call).left(LongestLine).trimmed().replace('\n', "\\n");
    const QByteArray line = (service + ' ' + text + '\n').toUtf8();

    const std::lock_guard lock(mutex);
    if (file.isOpen() && file.size() + line.size() > fileLimit) {
        file.close();
        QFile::remove(OlderPath());
        QFile::rename(file.fileName(), OlderPath());
        Open();
    }
    if (file.isOpen())
        file.write(line);
}

QStringList CallLog::Lines() const
{
    const std::lock_guard lock(mutex);
    QStringList lines;
    for (const QString& path : {OlderPath(), file.fileName()}) {
        if (QFile part(path); part.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(part.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

void CallLog::Open()
{
    // Unbuffered, so that the last lines before a crash are in the file.
    file.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace ostrel

#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ostrel {

FileError::FileError(const QString& path, const QString& reason)
    : std::runtime_error(QString("Cannot write '%1': %2").arg(path, reason).toStdString())
{
}

std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access)
{
    if (!QFileInfo(path).dir().mkpath("."))
        throw FileError(path, "its folder cannot be made");

    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && (access == FileAccess::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw FileError(path, file.errorString());
}

} // namespace ostrel

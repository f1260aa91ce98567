#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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
    errno = 0;
    // Flushed first, since commit overlooks a failure to write what is still buffered.
    const bool written = file.open(QIODevice::WriteOnly)
        && (access == FileAccess::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        && file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (written)
        return;
    // The system's own words for this depend on its language, and callers must be able to tell.
    const bool isOutOfRoom = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
    throw FileError(path, isOutOfRoom ? "Disk full" : file.errorString());
}

} // namespace ostrel

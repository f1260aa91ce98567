/*
 * Settles on one absolute root folder, made if it is missing, and joins relative names to it.
 */
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace ostrel {

DataFolder::DataFolder(const QString& path)
    : root(
        QDir(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : path).absolutePath())
{
    // A folder that already exists keeps its permissions.
    if (!QDir(root).exists() && QDir().mkpath(root))
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString DataFolder::Path(const QString& relative) const
{
    return relative.isEmpty() ? root : root + u'/' + relative;
}

bool DataFolder::IsPlainFileName(const QString& name)
{
    // The two dot names would mean the folder itself and its parent; a separator could lead
    // elsewhere.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar::Null);
}

} // namespace ostrel

/*
 * Joins paths to folders fixed at compile time; an absolute argument comes back unchanged.
 */
#include "support/Paths.h"

#include <QDir>

namespace ostrel::test {

QString SourcePath(const QString& relative)
{
    return QDir(OSTREL_SOURCE_DIR).filePath(relative);
}

QString BuildPath(const QString& relative)
{
    return QDir(OSTREL_BINARY_DIR).filePath(relative);
}

} // namespace ostrel::test

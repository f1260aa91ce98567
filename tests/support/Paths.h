#pragma once

#include <QString>

namespace ostrel::test {

/// A path below the checkout, and one below the build folder.
QString SourcePath(const QString& relative = {});
QString BuildPath(const QString& relative = {});

} // namespace ostrel::test

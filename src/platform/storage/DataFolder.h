#pragma once

#include <QString>

namespace ostrel {

/// Where everything that outlives a run is kept: preferences, downloads, logs.
class DataFolder {
public:
    /// An empty path means the user's standard place for application data. A new folder is private to its owner.
    explicit DataFolder(const QString& path = {});

    /// The folder's absolute path, or that of something in it. A name from outside must pass IsPlainFileName first.
    QString Path(const QString& relative = {}) const;

    /// Whether a name stays inside the folder that it is joined to.
    static bool IsPlainFileName(const QString& name);

private:
    QString root;
};

} // namespace ostrel

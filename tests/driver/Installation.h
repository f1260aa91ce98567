#pragma once

#include "core/build/MVK_BuildConfig.h"

#include <QTemporaryDir>
#include <functional>

namespace ostrel {
class Json;
class MVK_IPreferencesService;
} // namespace ostrel

namespace ostrel::test {

/// What the application has on disk: its build configuration and its data folder.
class Installation {
public:
    QString DataPath(const QString& relative = {}) const;

    /// The development configuration, turned towards another sandbox and with `changes` laid over it.
    MVK_BuildConfig Configure(const QString& sandboxUrl, const Json& changes);
    /// Only while the application does not run.
    void EditPreferences(const MVK_BuildConfig& config, const std::function<void(MVK_IPreferencesService&)>& edit);
    /// Whatever `action` does to the data folder is undone.
    void WithoutTrace(const std::function<void()>& action);

private:
    QTemporaryDir folder;
};

} // namespace ostrel::test

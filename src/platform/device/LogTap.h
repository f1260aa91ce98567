#pragma once

#include <QString>
#include <functional>

namespace ostrel {

/// Hears every message of the device log, Qt's own too, for as long as it lives. The messages go on as before.
/// One exists at a time.
class LogTap {
public:
    /// Called on the thread that logged. `origin` is "file:line" where that is known.
    using Listener = std::function<void(const QString& message, const QString& origin)>;

    explicit LogTap(Listener listener);
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;
    ~LogTap();
};

} // namespace ostrel

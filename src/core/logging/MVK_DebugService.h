#pragma once

#include "core/logging/MVK_Debug.h"
#include "platform/injection/Inject.h"

namespace ostrel {

/// The log in injectable form, with a switch of its own.
class MVK_IDebugService {
public:
    virtual ~MVK_IDebugService() = default;

    bool IsLogsEnabled = false;

    virtual void Initialize() = 0;
    void Log(const QString& text) { Write(ostrel::Log::Level::Info, text); }
    void LogWarning(const QString& text) { Write(ostrel::Log::Level::Warning, text); }
    void LogError(const QString& text) { Write(ostrel::Log::Level::Error, text); }
    void LogFormat(const QString& format, const auto&... values) { Log(Format(format, values...)); }
    void LogWarningFormat(const QString& format, const auto&... values) { LogWarning(Format(format, values...)); }
    void LogErrorFormat(const QString& format, const auto&... values) { LogError(Format(format, values...)); }

private:
    virtual void Write(ostrel::Log::Level level, const QString& text) = 0;
};

class MVK_DebugService : public MVK_IDebugService, public Service {
public:
    void Initialize() override { IsLogsEnabled = false; }

private:
    /// Off, a line takes the way of every other log line to the crash reports, masked as they are.
    void Write(ostrel::Log::Level level, const QString& text) override;
};

} // namespace ostrel

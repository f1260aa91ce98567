#pragma once

#include "platform/signals/Log.h"
#include "platform/signals/Signal.h"
#include "platform/text/Format.h"

/// The log. A line begins with its tag, as in "<MVK_PersistentData/Save> Exception: {0}". Frame thread only.
namespace ostrel::MVK_Debug {

/// From the build configuration. On, lines go to the device log; off, to `Breadcrumb`.
extern bool isDebugLogsEnabled;
/// The crash-report service listens here.
Signal<QString>& Breadcrumb();

void Write(ostrel::Log::Level level, const QString& text);

inline void Log(const QString& text)
{
    MVK_Debug::Write(ostrel::Log::Level::Info, text);
}

inline void LogWarning(const QString& text)
{
    MVK_Debug::Write(ostrel::Log::Level::Warning, text);
}

inline void LogError(const QString& text)
{
    MVK_Debug::Write(ostrel::Log::Level::Error, text);
}

template <class... Arguments>
void LogFormat(const QString& format, const Arguments&... arguments)
{
    Log(Format(format, arguments...));
}

template <class... Arguments>
void LogWarningFormat(const QString& format, const Arguments&... arguments)
{
    LogWarning(Format(format, arguments...));
}

template <class... Arguments>
void LogErrorFormat(const QString& format, const Arguments&... arguments)
{
    LogError(Format(format, arguments...));
}

} // namespace ostrel::MVK_Debug

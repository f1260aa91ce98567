#include "core/logging/MVK_DebugService.h"

#include "core/services/MVK_ICrashReportService.h"

namespace ostrel {

void MVK_DebugService::Write(ostrel::Log::Level level, const QString& text)
{
    if (IsLogsEnabled)
        ostrel::Log::Write(level, text);
    else
        crashReportService->Log(text);
}

} // namespace ostrel

/*
 * Routes lines by the service's own IsLogsEnabled, whatever the flag in MVK_Debug says.
 */
#include "core/logging/MVK_DebugService.h"

#include "platform/signals/Secrets.h"

namespace ostrel {

void MVK_DebugService::Write(ostrel::Log::Level level, const QString& text)
{
    if (IsLogsEnabled)
        ostrel::Log::Write(level, text);
    else
        MVK_Debug::Breadcrumb().Dispatch(MaskSecrets(text));
}

} // namespace ostrel

/*
 * Sends a line to the device log as it is or, with debug logs off, masked to the breadcrumb
 * signal.
 */
#include "core/logging/MVK_Debug.h"

#include "platform/signals/Secrets.h"

namespace ostrel::MVK_Debug {

bool isDebugLogsEnabled = false;

Signal<QString>& Breadcrumb()
{
    // Built on first use, so it exists however early a caller logs or listens.
    static Signal<QString> signal;
    return signal;
}

void Write(ostrel::Log::Level level, const QString& text)
{
    if (isDebugLogsEnabled)
        ostrel::Log::Write(level, text);
    else
        Breadcrumb().Dispatch(MaskSecrets(text));
}

} // namespace ostrel::MVK_Debug

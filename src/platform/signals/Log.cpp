/*
 * Masks each line and sends it to one of two Qt categories, so that faults of the program can be
 * told from ordinary errors of the same critical level.
 */
#include "platform/signals/Log.h"

#include "platform/signals/Secrets.h"

#include <QLoggingCategory>

namespace ostrel::Log {
namespace {
Q_LOGGING_CATEGORY(lines, "ostrel")
Q_LOGGING_CATEGORY(faults, "ostrel.fault")
} // namespace

void Write(Level level, const QString& line)
{
    switch (level) {
    // Without noquote, Qt would put the string in quotes and escape it.
    case Level::Info:
        qCInfo(lines).noquote() << MaskSecrets(line);
        break;
    case Level::Warning:
        qCWarning(lines).noquote() << MaskSecrets(line);
        break;
    case Level::Error:
        qCCritical(lines).noquote() << MaskSecrets(line);
        break;
    }
}

void Fault(const QString& line)
{
    qCCritical(faults).noquote() << MaskSecrets(line);
}

} // namespace ostrel::Log

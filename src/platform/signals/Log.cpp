#include "platform/signals/Log.h"

#include <QLoggingCategory>

namespace ostrel::Log {
namespace {
Q_LOGGING_CATEGORY(lines, "ostrel")
Q_LOGGING_CATEGORY(faults, "ostrel.fault")
} // namespace

void Write(Level level, const QString& line)
{
    switch (level) {
    case Level::Info:
        qCInfo(lines).noquote() << line;
        break;
    case Level::Warning:
        qCWarning(lines).noquote() << line;
        break;
    case Level::Error:
        qCCritical(lines).noquote() << line;
        break;
    }
}

void Fault(const QString& line)
{
    qCCritical(faults).noquote() << line;
}

} // namespace ostrel::Log

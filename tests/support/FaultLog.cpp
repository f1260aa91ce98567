/*
 * Diverts Qt messages of the fault category into the log and passes the others on.
 */
#include "support/FaultLog.h"

namespace ostrel::test {
namespace {
FaultLog* current = nullptr;
}

FaultLog::FaultLog()
{
    current = this;
    // A message handler is a plain function pointer, so the lambda captures nothing and uses
    // current.
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
        if (qstrcmp(context.category, "ostrel.fault") == 0)
            current->lines.append(line);
        else
            current->previous(type, context, line);
    });
}

FaultLog::~FaultLog()
{
    qInstallMessageHandler(previous);
    current = nullptr;
}

} // namespace ostrel::test

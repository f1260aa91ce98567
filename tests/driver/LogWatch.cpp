#include "driver/LogWatch.h"

#include <iostream>
#include <mutex>

namespace ostrel::test {
namespace {

/// Qt's complaints about the machine that runs the tests, which say nothing of the program.
constexpr const char* Harmless[] = {"XDG_RUNTIME_DIR", "This plugin does not support", "PulseAudio",
                                    // The web engine says these whenever it is loaded without a screen.
                                    "No suitable graphics backend",
                                    "is neither a QObject, nor default- and copy-constructible"};

// Qt's handler carries no state, and is called from any thread.
std::mutex mutex;
QStringList lines;
QStringList problems;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isOrdinary = type == QtDebugMsg || type == QtInfoMsg || qstrcmp(context.category, "ostrel") == 0;
    const bool isHarmless = std::ranges::any_of(Harmless, [&](const char* text) { return message.contains(text); });

    const std::lock_guard lock(mutex);
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("OSTREL_TEST_LOG"))
        std::cerr << message.toStdString() << std::endl;
    lines.append(message);
    if (!isOrdinary && !isHarmless)
        problems.append(message);
}

} // namespace

LogWatch::LogWatch()
    : previous(qInstallMessageHandler(Handle))
{
}

LogWatch::~LogWatch()
{
    qInstallMessageHandler(previous);
    const std::lock_guard lock(mutex);
    lines.clear();
    problems.clear();
}

QStringList LogWatch::Lines() const
{
    const std::lock_guard lock(mutex);
    return lines;
}

QStringList LogWatch::Problems() const
{
    const std::lock_guard lock(mutex);
    return problems;
}

} // namespace ostrel::test

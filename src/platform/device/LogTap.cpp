#include "platform/device/LogTap.h"

#include <mutex>

namespace ostrel {
namespace {

// Qt has one handler for the whole process, and it carries no state.
std::mutex mutex;
LogTap::Listener listener;
QtMessageHandler nextHandler = nullptr;
bool isInChain = false;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::unique_lock lock(mutex);
    const LogTap::Listener hear = listener;
    const QtMessageHandler next = nextHandler;
    lock.unlock();

    if (hear)
        hear(message, context.file ? QString("%1:%2").arg(context.file).arg(context.line) : QString());
    if (next)
        next(type, context, message);
}

} // namespace

LogTap::LogTap(Listener newListener)
{
    const std::lock_guard lock(mutex);
    listener = std::move(newListener);
    if (!std::exchange(isInChain, true))
        nextHandler = qInstallMessageHandler(Handle);
}

LogTap::~LogTap()
{
    const std::lock_guard lock(mutex);
    listener = {};
    // A handler that was installed after ours still calls ours, so it keeps its place.
    const QtMessageHandler newest = qInstallMessageHandler(nextHandler);
    isInChain = newest != Handle;
    if (isInChain)
        qInstallMessageHandler(newest);
}

} // namespace ostrel

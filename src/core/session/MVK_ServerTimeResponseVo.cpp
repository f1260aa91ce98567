/*
 * Models the server's clock as an offset from the device's: Initialize measures it, Now adds it to
 * the device's current time, and GetTimeSpan compares deadlines with the result. ConnectedAt must
 * be up to date before Initialize runs, because the offset is measured from it.
 */
#include "core/session/MVK_ServerTimeResponseVo.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "platform/routines/Clock.h"

namespace ostrel {

MVK_ServerTimeResponseVo::MVK_ServerTimeResponseVo()
    : ConnectedAt(Clock::Get().UtcNow())
{
}

void MVK_ServerTimeResponseVo::Initialize(const QString& serverTime)
{
    if (serverTime.isEmpty())
        return;
    const QDateTime announced = ToDateTime(serverTime);
    // ZeroDate marks text that could not be read; the earlier offset then stays in force.
    if (announced == ZeroDate())
        return;
    time = serverTime;
    timezone = std::chrono::milliseconds(ConnectedAt.msecsTo(announced));
}

QDateTime MVK_ServerTimeResponseVo::Now() const
{
    return Clock::Get().UtcNow().addMSecs(timezone.count());
}

double MVK_ServerTimeResponseVo::GetTimeSpan(const QString& dateTimeString) const
{
    return Now().msecsTo(ToDateTime(dateTimeString)) / 1000.0;
}

} // namespace ostrel

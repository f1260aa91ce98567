/*
 * Checks the countdown, and its handling of unreadable times, on a clock that is stepped by hand.
 */
#include "core/session/MVK_ServerTimeResponseVo.h"

#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(ServerTime, CountsDownByTheServersClockWhenTheDevicesIsAnHourWrong)
{
    Clock clock(Clock::Mode::Manual);
    clock.SetUtcNow(*ParseIsoTime("2024-03-05T09:00:00Z"));
    MVK_ServerTimeResponseVo serverTime;
    serverTime.Initialize("2024-03-05T10:00:05Z");
    clock.Step(60);
    // The offset is 1:00:05, so a minute later the server's clock reads 10:01:05.
    EXPECT_NEAR(serverTime.GetTimeSpan("2024-03-05T10:01:35.500Z"), 30.5, 0.01);

    serverTime.Initialize("");
    serverTime.Initialize("noon");
    // The offset has survived both calls: 15:31 at +05:30 is 10:01:00 UTC, five seconds ago.
    EXPECT_NEAR(serverTime.GetTimeSpan("2024-03-05T15:31:00+05:30"), -5, 0.01);
    EXPECT_LT(serverTime.GetTimeSpan("soon"), 0);
}

} // namespace
} // namespace ostrel

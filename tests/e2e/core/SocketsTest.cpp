/*
 * Checks the connection returned by Shell(): how a request leaves it, that listeners survive a
 * lost connection, and that server time is followed when the device clock is wrong. The sandbox
 * plays the server and can drop, restore and push at will.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/socket/MVK_ISocketService.h"
#include "e2e/core/CoreTest.h"

namespace ostrel::test {
namespace {

class Sockets : public CoreTest {
protected:
    MVK_ISocketConnection& Shell() { return Get<MVK_ISocketService>().ZidureZizuv(); }
};

TEST_F(Sockets, ARequestGoesOutOnBothNamespacesAsAJsonString)
{
    StartAtHome();
    const Json request{{"tableId", "7"}};
    sandbox.Intercept("joinTable", {.drop = true});

    Shell().Send("joinTable", MVK_SocketVo({}, request.Dump()));

    for (const char* copy : {"/joinTable", "joinTable"}) {
        EXPECT_EQ(sandbox.Count(copy), 1) << copy;
        EXPECT_EQ(sandbox.Last(copy).body, request) << copy;
    }
}

TEST_F(Sockets, ListenersHearEventsAgainAfterALostConnection)
{
    StartAtHome();
    Owner listener;
    QStringList heard;
    Shell().AddListener("news", &listener, [&](const MVK_SocketVo& event) { heard.append(event.rawData); });

    sandbox.Disconnect(Sandbox::Shell);
    Step(20);
    EXPECT_FALSE(Shell().IsConnected());
    sandbox.Reconnect(Sandbox::Shell);
    WaitUntil([&] { return Shell().IsConnected(); });

    sandbox.Push(Sandbox::Shell, "news", {{"n", 1}});
    sandbox.Push(Sandbox::Shell, "onlineUserCountRes", {{"count", 7}});
    // The listener was added once, before the loss, and hears the event once; the user count goes
    // to the connection itself and not to this listener.
    EXPECT_THAT(heard, testing::ElementsAre(R"({"n":1})"));
    EXPECT_EQ(Shell().UsersCount(), 7);
}

TEST_F(Sockets, CountdownsFollowTheServerWhenTheDeviceIsAnHourWrong)
{
    // In seconds, so the device is one hour off.
    clockError = 3600;
    StartAtHome();
    const auto inAMinute = [this] {
        const qint64 now = sandbox.Control("advance").TryInt64().value();
        return QDateTime::fromMSecsSinceEpoch(now, Qt::UTC).addSecs(60).toString(Qt::ISODateWithMs);
    };
    const auto secondsLeft = [this](const QString& to) { return Get<MVK_IAppModel>().ServerTime.GetTimeSpan(to); };

    const QString deadline = inAMinute();
    Step(20);
    // The deadline lies 60 seconds ahead and 20 have passed, so 40 are left; after the drop and 20
    // more, 20 are left.
    EXPECT_NEAR(secondsLeft(deadline), 40, 0.05);

    sandbox.Drop();
    Step(20);
    EXPECT_EQ(sandbox.Count("connect"), 2);
    EXPECT_NEAR(secondsLeft(deadline), 20, 0.05);
}

} // namespace
} // namespace ostrel::test

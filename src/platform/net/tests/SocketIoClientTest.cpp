/*
 * Drives SocketIoClient against a local NetworkPeer on a manual clock, so that delays and time
 * limits are stepped through, not waited for. Open builds a client whose signals are written to
 * `changes`, `events` and `failure`; Order sends a "do" event that tells the peer how to behave.
 * Settle, AwaitLoss and Await then wait on the traffic counts or on an event, and empty what they
 * return, so each check sees only what is new.
 */
#include "platform/net/SocketIoClient.h"

#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTraffic.h"
#include "platform/routines/Clock.h"
#include "support/NetworkPeer.h"

#include <QTcpServer>

namespace ostrel::test {
namespace {

using testing::ElementsAre;

class SocketIoClientTest : public testing::Test, public Owner {
protected:
    void Open(const QString& url, const QString& token = "good")
    {
        const SocketIoClient::Settings settings{url, {{"Authorization", "Bearer " + token}}, {"/", "/socket"}};
        // Replaces the client of an earlier Open. Its destruction gives no signal, so nothing of
        // it is added to `changes`.
        client = std::make_unique<SocketIoClient>(settings, traffic);
        Listen(client->Connected, [this](const QString& space) { Record("connected " + space); });
        Listen(client->Disconnected, [this](const QString& space) { Record("disconnected " + space); });
        Listen(client->Failed, [this](const QString& reason) {
            Record("failed");
            failure = reason;
        });
        Listen(client->EventReceived,
               [this](const QString&, const QString& event, const Json& argument, const QString&) {
                   events[event].append(argument.Dump());
               });
        // Comes after the listeners, so that no signal can be missed.
        client->Open();
    }

    void Record(const QString& change) { changes.push_back(change.toStdString()); }
    void Order(const QList<Json>& order) { client->Emit("/socket", "do", Json::Array(order)); }

    /// The changes since the last call, once no handshake is under way.
    std::vector<std::string> Settle()
    {
        EXPECT_TRUE(Eventually([&] { return traffic.IsSettled(); }));
        return std::exchange(changes, {});
    }

    std::vector<std::string> AwaitLoss()
    {
        // An open connection counts as settled too, so Settle alone could return before the loss.
        EXPECT_TRUE(Eventually([&] { return traffic.openConnections == 0; }));
        return Settle();
    }

    QString Await(const QString& event)
    {
        // Takes the event out, so a second call for the same name needs a new arrival.
        return Eventually([&] { return events.contains(event); }) ? events.take(event).join(u' ') : "(never came)";
    }

    double SecondsToNextAttempt()
    {
        // Steps in hundredths of a second until the client begins a handshake. The search ends at
        // 60 seconds, so a result of 60 or more means that no attempt was made.
        const double start = clock.RealTime();
        while (traffic.openingConnections == 0 && clock.RealTime() - start < 60)
            clock.Step(0.01);
        return clock.RealTime() - start;
    }

    NetworkPeer peer;
    Clock clock{Clock::Mode::Manual};
    // Has to outlive the client, which counts in it to the end.
    NetworkTraffic traffic;
    std::unique_ptr<SocketIoClient> client;
    std::vector<std::string> changes;
    QHash<QString, QStringList> events;
    QString failure;
};

TEST_F(SocketIoClientTest, ReconnectsBothNamespacesWithTheSameHeadersAndNothingStale)
{
    Open(peer.Url());
    // Nothing is joined yet, so this waits in the client and goes out once /socket is answered.
    client->Emit("/socket", "note", "early");
    EXPECT_THAT(Settle(), ElementsAre("connected /", "connected /socket"));
    EXPECT_EQ(Await("heard"), R"([["/socket","early"]])");

    Order({"drop"});
    EXPECT_THAT(AwaitLoss(), ElementsAre("disconnected /", "disconnected /socket"));
    // Between connections the namespace is neither joined nor awaited, so the event is dropped.
    // The peer's list further down shows that it never arrived.
    client->Emit("/", "note", "stale");
    // The first delay is 1 second, give or take half of it; the rest allows for the clock's steps.
    EXPECT_NEAR(SecondsToNextAttempt(), 1, 0.52);
    EXPECT_THAT(Settle(), ElementsAre("connected /", "connected /socket"));

    client->Emit("/", "note", "नमस्ते");
    client->Emit("/socket", "note", 2);
    EXPECT_EQ(Await("heard"), R"([["/","नमस्ते"],["/socket",2]])");
    Order({"headers"});
    EXPECT_TRUE(Await("headers").contains("Bearer good"));
}

TEST_F(SocketIoClientTest, BacksOffWhileTheServerIsAway)
{
    Open(peer.RefusingUrl());
    // The plain delay doubles from 1, is spread by 0.5 to 1.5 and then cut at 5. The third is 4
    // seconds, so 2 to 6 becomes 2 to 5; from the fifth on, even the least is above 5.
    const std::pair<double, double> delays[] = {{0.5, 1.5}, {1, 3}, {2, 5}, {4, 5}, {5, 5}, {5, 5}};
    for (const auto& [least, most] : delays) {
        EXPECT_THAT(Settle(), ElementsAre("failed"));
        // Checks the range by its middle and half its width: {2, 5} becomes 3.5 give or take 1.52.
        EXPECT_NEAR(SecondsToNextAttempt(), (least + most) / 2, (most - least) / 2 + 0.02);
    }
}

TEST_F(SocketIoClientTest, AHandshakeThatIsNeverAnsweredTimesOut)
{
    // Accepts the TCP connection but never answers the handshake, which leaves only the client's
    // own limit to end it.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    Open(Format("ws://127.0.0.1:{0}", mute.serverPort()));
    ASSERT_TRUE(Eventually([&] { return mute.hasPendingConnections(); }));
    // Just under the default limit of 20 seconds; the next step passes it.
    clock.Step(19.9);
    EXPECT_TRUE(changes.empty());
    clock.Step(0.2);
    EXPECT_THAT(Settle(), ElementsAre("failed"));
    // A timeout is retried like any other loss, after at most 1.5 seconds.
    EXPECT_LT(SecondsToNextAttempt(), 2);
}

TEST_F(SocketIoClientTest, AnUntrustedCertificateOrABadAddressFails)
{
    for (const QString& url : {peer.UntrustedUrl(), QString("ftp://127.0.0.1"), QString()}) {
        Open(url);
        // Even an address that can never work must not report its failure from within Open.
        EXPECT_TRUE(changes.empty());
        EXPECT_THAT(Settle(), ElementsAre("failed")) << url.toStdString();
        EXPECT_TRUE(url != peer.UntrustedUrl() || failure.contains("certificate")) << failure.toStdString();
    }
}

TEST_F(SocketIoClientTest, StaysAwayWhenTheServerRefusesOrDismissesIt)
{
    Open(peer.Url(), "bad");
    // One failure only: the refusal of the first namespace ends the session before /socket is
    // asked for.
    EXPECT_THAT(Settle(), ElementsAre("failed"));
    EXPECT_EQ(failure, "who?");
    EXPECT_GE(SecondsToNextAttempt(), 60);

    Open(peer.Url());
    Settle();
    Order({"dismiss"});
    // Losing the first namespace takes the other with it, and no retry follows.
    EXPECT_THAT(AwaitLoss(), ElementsAre("disconnected /", "disconnected /socket"));
    EXPECT_GE(SecondsToNextAttempt(), 60);
}

TEST_F(SocketIoClientTest, AnswersHeartbeatsAndNoticesASilentServer)
{
    Open(peer.Url("/quick/"));
    Settle();
    // Reads without taking, so that the heartbeats add up.
    ASSERT_TRUE(Eventually([&] { return events.value("heartbeat").size() >= 3; }));
    Order({"silence"});
    // The peer does not close anything here; the client has to notice the silence, and then treats
    // it as a loss to recover from.
    EXPECT_THAT(AwaitLoss(), ElementsAre("disconnected /", "disconnected /socket"));
    EXPECT_LT(SecondsToNextAttempt(), 2);
}

TEST_F(SocketIoClientTest, DropsMalformedAndOversizedFramesAndStaysConnected)
{
    Open(peer.Url());
    Settle();
    // Takes this event out of the way, since `events` must be empty below.
    Await("serverTime");
    // Well-formed JSON nested 50,000 deep, which has to be refused without ending the program.
    const QString deep = R"(42/socket,["deep",)" + QString(50'000, u'[') + QString(50'000, u']') + ']';
    // The leading 4 marks an Engine.IO message; the rest is the packet. Some are readable but not
    // wanted: "40" and "44" answer a question that nobody asked, and the ones for /other name a
    // namespace that was not joined.
    const QStringList frames{"",
                             "4",
                             "9",
                             "0{}",
                             "49",
                             "42",
                             "42/socket",
                             "42/socket,",
                             "42/socket,[",
                             "42/socket,[]",
                             "42/socket,[1]",
                             "42/socket,{}",
                             R"(42/other,["x"])",
                             "40",
                             "44",
                             "41/other,",
                             "43/socket,1[]",
                             deep};
    for (const QString& frame : frames)
        Order({"raw", frame});
    Order({"binary"});
    // A good packet with an acknowledgement id and a surplus argument. Frames keep their order, so
    // once it arrives the bad ones have been dealt with. Its keys stay in the order b, a.
    Order({"raw", R"(42/socket,17["last",{"b":1,"a":2},"ignored"])"});
    EXPECT_EQ(Await("last"), R"({"b":1,"a":2})");
    EXPECT_TRUE(events.isEmpty() && changes.empty());

    // Too long to read without holding the frame: dropped as one that cannot be read.
    Order({"flood"});
    Order({"raw", R"(42/socket,["after",1])"});
    EXPECT_EQ(Await("after"), "1");
    EXPECT_TRUE(events.isEmpty() && changes.empty()) << "nothing of the flood, and no loss";
}

TEST_F(SocketIoClientTest, MayBeDestroyedByItsOwnListenersAndStillDeliversItsLastRequest)
{
    Open(peer.Url());
    // Ends the client from inside its own signal, right after an Emit that must still reach the
    // server.
    Listen(client->EventReceived, [this] {
        client->Emit("/socket", "farewell", {});
        client.reset();
    });
    // The closed socket may outlive the client; the traffic is settled only when its goodbye is
    // over.
    ASSERT_TRUE(Eventually([&] { return !client && traffic.IsSettled(); }));
    QString farewells;
    HttpClient http(traffic);
    http.Send({peer.Url("/farewells")}, [&](const HttpResponse& answer) { farewells = answer.Text(); });
    Settle();
    // The reason shows that the server got the Disconnect packet, after the last event, and did
    // not merely see the socket close.
    EXPECT_EQ(farewells.toStdString(), R"(["farewell","client namespace disconnect"])");

    Open(peer.Url());
    Listen(client->Disconnected, [this] { client.reset(); });
    Settle();
    Order({"drop"});
    // /socket is not reported: End checks before each signal whether the client is still there.
    EXPECT_THAT(AwaitLoss(), ElementsAre("disconnected /"));
    // Nor may the destroyed client leave a retry behind.
    EXPECT_GE(SecondsToNextAttempt(), 60);
}

// Frames that arrive together are handled together: none may reach a client that an earlier one's listener ended.
TEST_F(SocketIoClientTest, FramesThatCameTogetherEndWithTheClient)
{
    Open(peer.Url());
    Settle();
    QStringList heard;
    Listen(client->EventReceived, [&](const QString&, const QString& event, const Json&, const QString& text) {
        // The peer sends events of its own as well, which do not belong in this list.
        if (event.startsWith(u"order"))
            heard.append(event + u' ' + text);
        if (event == u"order1")
            client.reset();
    });
    // Sent back to back, so that the answers can arrive together.
    for (const char* event : {"order1", "order2", "order3"})
        Order({"emit", event, Json{{"n", 1}}});
    ASSERT_TRUE(Eventually([&] { return !client && traffic.IsSettled(); }));
    // The other two are never heard, though they may have been received already when the first was
    // handled.
    EXPECT_EQ(heard, QStringList{R"(order1 {"n":1})"});
}

} // namespace
} // namespace ostrel::test

/*
 * Runs the socket service against a `NetworkPeer`, on a clock that the tests step by hand. A test
 * steers the peer with orders sent as the event "do", such as ["emit","roll",6], and the peer's
 * answers come back as ordinary events. Listeners and signals note what they hear in `heard`.
 * `Heard` hands those notes over after a round trip and empties the list, so an expectation covers
 * only what came since the last one. The `SocketVo` tests need no connection, and check the
 * envelope's text and parsing alone.
 */
#include "core/socket/MVK_SocketService.h"

#include "core/build/MVK_BuildConfig.h"
#include "core/socket/MVK_SocketConnection.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/SessionRecords.h"
#include "platform/injection/Injector.h"
#include "platform/net/NetworkTraffic.h"
#include "platform/routines/Clock.h"
#include "support/NetworkPeer.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// A request whose default value already writes {"tableId":"t1"}. As a record it also cannot be
// read from a bare number.
struct JoinTableVo : MVK_SocketVo {
    QString tableId = "t1";
    void Fields(JsonFields& f) override { f("tableId", tableId); }
};

// A received payload is parsed once for all its listeners: never for an envelope whose text is another's.
TEST(SocketVo, ReadsTheTextItHolds)
{
    const auto count = [](const MVK_SocketVo& event) { return event.GetData<MVK_OnlineUsersCountResponseVo>().count; };
    MVK_SocketVo first = MVK_SocketVo::Received("Ludo", Json{{"count", 1}});
    const MVK_SocketVo second = MVK_SocketVo::Received("Ludo", Json{{"count", 2}});
    // Copied before anything has read `second`, so the copy must be able to give the payload, 2,
    // by itself.
    const MVK_SocketVo copy = second;
    EXPECT_EQ(first.rawData, R"({"count":1})");
    EXPECT_EQ(count(first), 1);
    EXPECT_EQ(count(copy), 2);
    // The payload has already been read as 1. New text must replace that reading, or the next line
    // would still get 1.
    first.SetData(R"({"count":3})");
    EXPECT_EQ(count(first), 3);
    EXPECT_EQ(count(MVK_SocketVo("Ludo", second.rawData)), 2);
    // Without text there is nothing to parse, so the read throws instead of giving a record with a
    // count of 0.
    EXPECT_THROW(count(MVK_SocketVo("Ludo")), JsonError);
}

// The payload's text is kept as it came, unless an escape in it could hide a secret's name from the log.
TEST(SocketVo, KeepsTheTextAsItCameUnlessItHoldsAnEscape)
{
    // The odd spaces would be lost if the payload were written out again, so finding them shows
    // that the text was kept.
    const QString plain = R"({ "count" : 1 })";
    EXPECT_EQ(MVK_SocketVo::Received("Ludo", Json::Parse(plain), plain).rawData, plain);
    const QString escaped = R"({"to\u006ben":"abc"})";
    EXPECT_EQ(MVK_SocketVo::Received("Ludo", Json::Parse(escaped), escaped).rawData, R"({"token":"abc"})");
}

// An `Owner` as well as a fixture, so that listeners can be tied to the test itself.
class SocketServiceTest : public testing::Test, public Owner {
protected:
    SocketServiceTest()
    {
        // The injector is filled before `sockets` receives it. The connection is bound per
        // injection because the shell and the games each need their own.
        injector->Share<NetworkTraffic>(traffic);
        injector->Share<MVK_SocketSignals>(socketSignals);
        injector->BindPerInjection<MVK_ISocketConnection, MVK_SocketConnection>();
        sockets.SetInjector(injector);
        // The addresses all lead to the same peer, so events are told apart by `socketID`, as
        // "Ludo" or "Rummy".
        sockets.Initialize({.zidureZizuvUrl = peer.Url(), .ludoUrl = peer.Url(), .rummyUrl = peer.Url()}, true, "pass");
    }

    void Record(Signal<MVK_SocketVo>& signal, const QString& name)
    {
        // The ID and the payload are joined without a gap: a count of 7 is noted as `count
        // Rummy{"count":7}`, and an event without a payload as `connected Ludo`.
        Listen(signal, [this, name](const MVK_SocketVo& vo) { Note(name + u' ' + vo.socketID + vo.rawData); });
    }
    void Note(const QString& what) { heard.push_back(what.toStdString()); }
    void OnEvent(const MVK_SocketVo& vo) { Note(vo.rawData); }

    // Waits for the traffic to come to rest. A wait that runs out fails the test but does not end
    // it.
    void Settle()
    {
        EXPECT_TRUE(Eventually([&] { return traffic.IsSettled(); }));
    }
    void Connect(MVK_ISocketConnection& connection)
    {
        // `Connect` only tells that the attempt has begun; the connection can be used once the
        // traffic has settled.
        EXPECT_TRUE(connection.Connect("good"));
        Settle();
    }

    static void Order(MVK_ISocketConnection& connection, const QString& order)
    {
        // A plain envelope is sent as its `rawData`, so the order reaches the peer as written.
        connection.Send("do", MVK_SocketVo({}, order));
    }

    /// What was heard since the last call, up to the answers to everything sent so far.
    std::vector<std::string> Heard(MVK_ISocketConnection& connection)
    {
        // Owns the "through" listener, which ends with this call and so cannot write to
        // `isThrough` afterwards.
        Owner waiter;
        bool isThrough = false;
        connection.AddListener("through", &waiter, [&] { isThrough = true; });
        // Sent last, so its answer comes behind the answers to the earlier orders on this
        // connection.
        Order(connection, R"(["emit","through"])");
        EXPECT_TRUE(Eventually([&] { return isThrough; }));
        return std::exchange(heard, {});
    }

    NetworkPeer peer;
    // Time stands still until `Step`, so a delayed reconnection cannot happen in the middle of a
    // test.
    Clock clock{Clock::Mode::Manual};
    NetworkTraffic traffic;
    MVK_SocketSignals socketSignals;
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    // Declared after the traffic, the signals and the injector, so it is destroyed before them.
    MVK_SocketService sockets;
    std::vector<std::string> heard;
    // `OnEvent` is protected, and a test is a subclass, which may not form
    // `&SocketServiceTest::OnEvent` itself. The pointer is therefore made here.
    static constexpr auto HeardEvent = &SocketServiceTest::OnEvent;
};

TEST_F(SocketServiceTest, ARequestGoesOutOnBothNamespacesAsAJsonText)
{
    MVK_ISocketConnection& ludo = sockets.Ludo();
    ludo.Connect("good");
    ludo.AddListener("heard", this, HeardEvent);
    ludo.Send("note", JoinTableVo()); // too early
    Settle();

    ludo.Send("note", JoinTableVo());
    ludo.Send("note", MVK_SocketVo({}, "{ not json"));
    ludo.Send("note", MVK_SocketVo());
    // An answer is a list of notes, which are flattened below. The order between the namespaces is
    // not fixed, so they are compared unordered. Three requests on two namespaces make six notes;
    // the early one would have added more.
    const std::vector<std::string> answers = Heard(ludo);
    QStringList arrived;
    for (const std::string& answer : answers) {
        const Json notes = Json::ParseUtf8(answer);
        for (const Json& note : notes.Items())
            arrived.append(note.Dump());
    }
    EXPECT_THAT(arrived,
                testing::UnorderedElementsAre(R"(["/","{\"tableId\":\"t1\"}"])",
                                              R"(["/socket","{\"tableId\":\"t1\"}"])", R"(["/","{ not json"])",
                                              R"(["/socket","{ not json"])", R"(["/",""])", R"(["/socket",""])"));

    ludo.AddListener("headers", this, HeardEvent);
    Order(ludo, R"(["headers"])");
    const Json headers = Json::ParseUtf8(Heard(ludo).at(0));
    // The token comes from `Connect`, the key from `Initialize`.
    EXPECT_EQ(headers["authorization"], "Bearer good");
    EXPECT_EQ(headers["key"], "pass");
}

TEST_F(SocketServiceTest, SharedEventsBecomeSignals)
{
    Record(socketSignals.ServerTimeReceived, "time");
    Record(socketSignals.UsersCountReceived, "count");
    Record(socketSignals.Exception, "exception");
    Record(socketSignals.ReconnectGame, "resume");
    Record(socketSignals.KDO_ReconnectGame, "resume-ludo");
    Record(socketSignals.ForceLogout, "logout");
    Record(socketSignals.MatchMakingNotification, "match");
    Record(socketSignals.Error, "error");

    MVK_ISocketConnection& rummy = sockets.Rummy();
    Connect(rummy);
    // An empty object is enough here, as the signals pass on the envelope and `Record` reads only
    // its text.
    for (const char* event : {"exception", "reconnectGame", "forceLogout", "matchMakingNotification"})
        Order(rummy, QString(R"(["emit","%1",{}])").arg(event));
    Order(rummy, R"(["emit","onlineUserCountRes",{"count":7}])");
    // Adds no second "logout" to the list below: the event counts on the game's namespace, not on
    // the root.
    Order(rummy, R"(["emitOnRoot","forceLogout",{}])");
    EXPECT_THAT(Heard(rummy),
                ElementsAre(R"(time Rummy{"time":"now"})", "exception Rummy{}", "resume Rummy{}", "logout Rummy{}",
                            "match Rummy{}", R"(count Rummy{"count":7})"));
    EXPECT_EQ(rummy.UsersCount(), 7);

    // A refused token ends in the `Error` signal with the peer's message, and `Reconnect` may then
    // try another token.
    sockets.Ludo().Connect("bad");
    Settle();
    EXPECT_TRUE(sockets.Ludo().Reconnect("good"));
    Settle();
    // The same event as for Rummy, but from Ludo it raises `KDO_ReconnectGame` instead of
    // `ReconnectGame`.
    Order(sockets.Ludo(), R"(["emit","reconnectGame",{}])");
    EXPECT_THAT(Heard(sockets.Ludo()),
                ElementsAre(R"(error Ludo{"message":"who?"})", R"(time Ludo{"time":"now"})", "resume-ludo Ludo{}"));
}

TEST_F(SocketServiceTest, ListenersOutliveALossButNotADisconnect)
{
    MVK_ISocketConnection& ludo = sockets.Ludo();
    // Both endings raise `Disconnected`. A connection that was lost is still active; one that was
    // closed on purpose is not.
    Listen(socketSignals.Disconnected, [&] { Note(ludo.IsActive() ? "lost" : "closed"); });
    Record(socketSignals.Connected, "connected");
    Listen(socketSignals.ServerTimeReceived, [&] { Note("time"); });
    Connect(ludo);
    ludo.AddListener("roll", this, HeardEvent);
    EXPECT_THAT(Heard(ludo), ElementsAre("connected Ludo", "time"));

    Order(ludo, R"(["drop"])");
    ASSERT_TRUE(Eventually([&] { return !ludo.IsConnected(); }));
    // The connection is made again only as time passes, and the manual clock has to be moved for
    // that.
    clock.Step(1.6);
    Settle();
    // "roll" was added before the loss and is not added again, yet it must hear the 6.
    Order(ludo, R"(["emit","roll",6])");
    EXPECT_THAT(Heard(ludo), ElementsAre("lost", "connected Ludo", "time", "6"));

    EXPECT_TRUE(ludo.Disconnect());
    // Added while the connection is closed, this listener is not kept either: the 6 sent after the
    // new `Connect` is not heard.
    ludo.AddListener("roll", this, HeardEvent);
    Connect(ludo);
    Order(ludo, R"(["emit","roll",6])");
    EXPECT_THAT(Heard(ludo), ElementsAre("closed", "connected Ludo", "time"));
}

TEST_F(SocketServiceTest, OneListenerCannotSpoilAnEventForTheOthers)
{
    MVK_ISocketConnection& ludo = sockets.Ludo();
    Connect(ludo);
    auto doomed = std::make_unique<Owner>();
    Owner meddler;
    // Does its worst while "roll" is being delivered: it destroys the owner of a later listener,
    // removes itself, and then throws `JsonError` by reading the number 1 as a record. Its last
    // note must therefore never appear.
    ludo.AddListener("roll", &meddler, [&](const MVK_SocketVo& vo) {
        doomed.reset();
        ludo.RemoveListener("roll", &meddler);
        Note("meddler");
        vo.GetData<JoinTableVo>();
        Note("read a number as a record");
    });
    ludo.AddListener("roll", doomed.get(), [&] { Note("doomed"); });
    ludo.AddListener("roll", this, HeardEvent);
    // The same owner and method a second time: the event is still heard once, and the single
    // removal below is enough.
    ludo.AddListener("roll", this, HeardEvent);
    Order(ludo, R"(["emit","roll",1])");
    Order(ludo, R"(["emit","roll",2])");
    EXPECT_THAT(Heard(ludo), ElementsAre("meddler", "1", "2"));

    ludo.RemoveListener("roll", this, HeardEvent);
    Order(ludo, R"(["emit","roll",3])");
    EXPECT_THAT(Heard(ludo), ElementsAre());
}

TEST_F(SocketServiceTest, IsConnectedOnlyWithTheShellAndTheActiveGame)
{
    EXPECT_EQ(sockets.GetSocketConnectionByID("zizedurevuzavorive"), &sockets.MegaTournament());
    EXPECT_EQ(sockets.GetSocketConnectionByID("Cricket"), nullptr);
    // There is nothing to reconnect before the first `Connect`.
    EXPECT_FALSE(sockets.Ludo().Reconnect("good"));
    EXPECT_TRUE(sockets.IsDisconnected());

    Connect(sockets.ZidureZizuv());
    EXPECT_TRUE(sockets.IsConnected());
    sockets.Ludo().Connect("good");
    // An attempt is already under way, so a second one is turned down.
    EXPECT_FALSE(sockets.Ludo().Connect("good"));
    // The shell is still connected, but the game that is now active is not yet, and both are
    // needed.
    EXPECT_FALSE(sockets.IsConnected());
    Settle();
    EXPECT_TRUE(sockets.IsConnected());

    // Leaving a game from inside one of its own events keeps the shell.
    sockets.Ludo().AddListener("left", this, [&] { sockets.Disconnect(false); });
    Order(sockets.Ludo(), R"(["emit","left"])");
    // The game is left from within its own event, so the test waits until no game is active.
    ASSERT_TRUE(Eventually([&] { return !sockets.GetActiveGameSocketConnection(); }));
    EXPECT_TRUE(sockets.IsConnected());
    // With `true` the shell is closed too.
    sockets.Disconnect(true);
    EXPECT_FALSE(sockets.ZidureZizuv().IsActive());
}

} // namespace
} // namespace ostrel::test

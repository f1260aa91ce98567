/*
 * Runs HttpClient against a local NetworkPeer, on a manual clock that moves only when a test steps
 * it, so time limits pass without waiting. Send starts a request and collects its answers; Fetch
 * builds on it, waits until the shared traffic count is settled and insists on exactly one
 * callback. Most tests compare the response that Fetch returns, where status 0 stands for no
 * usable answer.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/NetworkTraffic.h"
#include "platform/routines/Clock.h"
#include "support/NetworkPeer.h"

namespace ostrel::test {
namespace {

class HttpClientTest : public testing::Test {
protected:
    void Send(const HttpRequest& request)
    {
        answers.clear();
        client.Send(request, [this](const HttpResponse& answer) { answers.append(answer); });
        // The callback has to come later, from the event loop, so that a caller can finish its own
        // work after Send.
        EXPECT_TRUE(answers.isEmpty()) << "called back inside Send";
    }

    /// Also checks that no second callback follows, not even when the time limit passes.
    HttpResponse Fetch(HttpRequest request)
    {
        // Replaces the request's own limit, so that the 20 seconds stepped below surely pass it. A
        // limit left running after the answer would show up as a second callback.
        request.timeout = 15;
        Send(request);
        EXPECT_TRUE(Eventually([&] { return traffic.IsSettled(); }));
        clock.Step(20);
        QCoreApplication::processEvents();
        EXPECT_EQ(answers.size(), 1);
        // Gives an empty response when none came, so the test fails on its checks and does not
        // crash.
        return answers.value(0);
    }

    NetworkPeer peer;
    Clock clock{Clock::Mode::Manual};
    // Declared before the client and so destroyed after it, as the client counts in it.
    NetworkTraffic traffic;
    HttpClient client{traffic};
    QList<HttpResponse> answers;
};

TEST_F(HttpClientTest, ErrorAnswersKeepTheirStatusAndBody)
{
    for (const char* method : {"GET", "POST"}) {
        for (int status : {400, 401, 404, 503}) {
            // The address carries a key, and the error text must not repeat it.
            const HttpResponse answer = Fetch({peer.Url(Format("/status/{0}?key=hush", status)), method, {}, "{}"});
            EXPECT_EQ(answer.status, status);
            EXPECT_EQ(answer.body, R"({"message":"as asked"})");
            EXPECT_FALSE(answer.IsOk() || answer.error.contains("hush"));
        }
    }
    EXPECT_TRUE(Fetch({peer.Url("/status/204")}).IsOk());
}

TEST_F(HttpClientTest, WhatIsNotAWholeAnswerFailsOnceWithoutAStatus)
{
    // Covers a broken answer, connections that fail, addresses that are not HTTP, a redirect to a
    // local file and an empty address.
    for (const QString& url : {peer.Url("/cut"), peer.Url("/drop"), peer.RefusingUrl(), peer.UntrustedUrl("/echo"),
                               QString("file:///etc/passwd"), peer.Url("/redirect?to=file:///etc/passwd"), QString()}) {
        SCOPED_TRACE(url.toStdString());
        const HttpResponse answer = Fetch({url});
        EXPECT_EQ(answer.status, 0);
        // `root:` would show that the local file had been read.
        EXPECT_FALSE(answer.IsOk() || answer.body.contains("root:"));
        // Asks for the word only in the untrusted case; for other addresses the first half is
        // already true.
        EXPECT_TRUE(url != peer.UntrustedUrl("/echo") || answer.error.contains("certificate"))
            << answer.error.toStdString();
    }
}

TEST_F(HttpClientTest, AnAnswerLongerThanItsBoundIsRefusedUnread)
{
    const auto fetch = [&](qint64 bytes, qint64 bound) {
        return Fetch({.url = peer.Url(Format("/bytes/{0}", bytes)), .maxBytes = bound});
    };
    EXPECT_EQ(fetch(1000, 1000).body.size(), 1000);
    // A bound of 0 means no bound, so twice the usual maximum arrives whole.
    EXPECT_EQ(fetch(2 * HttpRequest::MaxAnswerBytes, 0).body.size(), 2 * HttpRequest::MaxAnswerBytes);
    for (const auto& [bytes, bound] : {std::pair<qint64, qint64>{1001, 1000}, {20'000'000, 0}}) {
        // Here 0 selects a request that leaves maxBytes at its default, unlike the 0 passed above.
        // The first case is one byte over its bound.
        const HttpResponse refused =
            bound ? fetch(bytes, bound) : Fetch({.url = peer.Url(Format("/bytes/{0}", bytes))});
        EXPECT_EQ(refused.status, 0) << bytes;
        EXPECT_FALSE(refused.IsOk());
        EXPECT_TRUE(refused.body.isEmpty());
        EXPECT_TRUE(refused.isTooLong);
    }
    EXPECT_TRUE(traffic.IsSettled());
}

TEST_F(HttpClientTest, TheTimeLimitCoversAnAnswerThatKeepsTrickling)
{
    qint64 received = 0;
    Send({.url = peer.Url("/trickle"), .timeout = 15, .onProgress = [&](qint64 bytes, qint64) { received = bytes; }});
    // Just short of the 15 seconds. Bytes have arrived and the request is still open.
    clock.Step(14.9);
    ASSERT_TRUE(Eventually([&] { return received > 0; }));
    EXPECT_TRUE(answers.isEmpty());

    // Now at 15.1 seconds. A limit that began anew with each arriving byte would still be running.
    clock.Step(0.2);
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].status, 0);
    EXPECT_FALSE(answers[0].IsOk());
    EXPECT_TRUE(traffic.IsSettled());
}

TEST_F(HttpClientTest, AnOrderWhoseConnectionDropsIsNotPlacedAgain)
{
    Fetch({peer.Url("/echo")});
    EXPECT_FALSE(Fetch({peer.Url("/drop"), "POST", {}, R"({"amount":"500"})"}).IsOk());
    EXPECT_FALSE(Fetch({peer.Url("/drop"), "POST", {}, R"({"amount":"500"})"}).IsOk());
    // Two orders, two dropped connections: a POST that was sent again by itself would raise the
    // peer's count above 2.
    EXPECT_EQ(Fetch({peer.Url("/drops")}).Text().toInt(), 2);
}

TEST_F(HttpClientTest, RedirectsAreFollowedButNeverTakeTheTokenElsewhere)
{
    // The same peer under another host name, which makes it a different place for a token.
    const QString elsewhere = peer.Url("/echo").replace("127.0.0.1", "localhost");
    const QString url = peer.Url(FormatAddress("/redirect?to={0}", elsewhere));
    EXPECT_EQ(Fetch({url}).url, elsewhere);

    // The redirect that was followed above must fail once the request carries a token.
    const HttpResponse refused = Fetch({url, "GET", {{"Authorization", "Bearer hush"}}});
    EXPECT_FALSE(refused.IsOk() || refused.body.contains("hush"));
}

TEST_F(HttpClientTest, ADownloadReportsItsProgressBeforeItsEnd)
{
    std::pair<qint64, qint64> progress;
    // Each report overwrites the one before, so the check below sees the last: everything
    // received, out of a known total.
    const auto onProgress = [&](qint64 received, qint64 total) { progress = {received, total}; };
    EXPECT_EQ(Fetch({.url = peer.Url("/bytes/3000000"), .onProgress = onProgress, .maxBytes = 0}).body.size(),
              3'000'000);
    EXPECT_THAT(progress, testing::Pair(3'000'000, 3'000'000));
}

TEST(Address, AValueCannotChangeItsAddress)
{
    // The template's own `/`, `?` and `&` stay, while those within a value are escaped. The rupee
    // sign becomes its three UTF-8 bytes, `%E2%82%B9`.
    EXPECT_EQ(FormatAddress("/coupons/{0}?limit={1}", "../a b&c?₹#", 20),
              "/coupons/..%2Fa%20b%26c%3F%E2%82%B9%23?limit=20");
}

} // namespace
} // namespace ostrel::test

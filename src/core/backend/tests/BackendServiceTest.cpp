#include "core/backend/MVK_BackendService.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/backend/MVK_EngineHttpClient.h"
#include "core/logging/MVK_Debug.h"
#include "platform/injection/Injector.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTraffic.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"
#include "support/NetworkPeer.h"

#include <QScopedValueRollback>

namespace ostrel::test {
namespace {

struct SignedIn : MVK_IAuthService {
    void SetAuthToken(const QString&) override { }
    QString GetAuthToken() override { return "hush-token"; }
    void ClearAuthToken() override { }
    bool IsTokenValid() override { return true; }
};

struct OtpRequestVo : MVK_BackendRequestVo {
    QString otp = "482913";
    void Fields(JsonFields& f) override { f("otp", otp); }
};

/// Like several real records, it has a `status` of its own.
struct OrderResponseVo : MVK_BackendResponseVo {
    QString status;
    void Fields(JsonFields& f) override { f("status", status); }
};

class BackendServiceTest : public testing::Test {
protected:
    BackendServiceTest()
    {
        injector->Share<NetworkTraffic>(traffic);
        injector->Share<HttpClient>(http);
        injector->BindSingleton<MVK_IAuthService, SignedIn>();
        backend.SetInjector(injector);
        backend.Initialize(peer.Url(), false, "hush-key");
    }

    template <class... Sections>
    MVK_BackendResponseVo Exchange(const QString& endpoint, const Sections&... sections)
    {
        MVK_BackendResponseVo answer;
        request.endpoint = endpoint;
        request.responseCallback = [&](const MVK_BackendResponseVo& response) { answer = response; };
        backend.SendRequest(request, sections...);
        EXPECT_FALSE(request.responseCallback);
        EXPECT_TRUE(Eventually([&] { return traffic.IsSettled(); }));
        return answer;
    }

    Json Echo(const QString& query = {}) { return Json::Parse(Exchange("/echo" + query).data); }

    NetworkPeer peer;
    Clock clock{Clock::Mode::Manual};
    NetworkTraffic traffic;
    HttpClient http{traffic};
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    MVK_BackendService backend;
    OtpRequestVo request;
};

TEST_F(BackendServiceTest, PutsTheEnvelopeOnTheWire)
{
    request.data = request.ToJson();
    Json arrived = Echo();
    EXPECT_EQ(arrived["method"], "POST");
    EXPECT_EQ(arrived["url"], "/echo");
    EXPECT_EQ(arrived["body"], R"({"otp":"482913"})");
    EXPECT_EQ(arrived["headers"]["content-type"], "application/json");
    EXPECT_EQ(arrived["headers"]["authorization"], "Bearer hush-token");

    backend.Initialize(peer.Url(), true, "hush-key");
    request.requestType = MVK_RequestType::Unauthorized;
    request.requestMethod = MVK_RequestMethod::PATCH;
    request.data.clear();
    arrived = Echo();
    EXPECT_EQ(arrived["method"], "PATCH");
    EXPECT_EQ(arrived["url"], "/echo?key=hush-key");
    EXPECT_FALSE(arrived["headers"].Contains("authorization"));
    EXPECT_EQ(Echo("?skip=0")["url"], "/echo?skip=0&key=hush-key");
}

TEST_F(BackendServiceTest, UploadsAFormThatAServerCanRead)
{
    const QList<FormSection> form{
        FormSection::File("frontImage", QByteArray("\0\r\n--\xff", 6), "a\"\r\nb.png", "image/png"),
        FormSection::Text("cardType", "पैन"),
    };
    EXPECT_EQ(Exchange("/form", form).data, R"({"cardType":"पैन","files":[["frontImage","image/png","000d0a2d2dff"]]})");
}

TEST_F(BackendServiceTest, OnlyAWholeAnswerOf200Or201IsASuccess)
{
    request.requestMethod = MVK_RequestMethod::GET;
    EXPECT_TRUE(Exchange("/status/201").IsSuccess());
    EXPECT_FALSE(Exchange("/status/204").IsSuccess());
    EXPECT_FALSE(Exchange("/cut").IsSuccess());

    const MVK_BackendResponseVo missing = Exchange("/status/404");
    EXPECT_TRUE(missing.IsNotFound());
    EXPECT_FALSE(missing.error.isEmpty());
    EXPECT_EQ(missing.ToJson(true), R"({"message":"as asked"})");

    QMetaObject::invokeMethod(
        &traffic, [this] { clock.Step(15.1); }, Qt::QueuedConnection);
    const MVK_BackendResponseVo late = Exchange("/trickle");
    EXPECT_EQ(late.status, 0);
    EXPECT_EQ(late.ToJson(false), "");
    EXPECT_EQ(late.ToJson(true), "The request timed out");

    // Refused unread for its length, as one that cannot be read rather than one that did not come.
    const MVK_BackendResponseVo huge = Exchange(Format("/bytes/{0}", 2 * HttpRequest::MaxAnswerBytes));
    EXPECT_EQ(huge.status, 0);
    EXPECT_EQ(huge.ToJson(true), MVK_BackendResponseVo::Unreadable);
}

TEST_F(BackendServiceTest, TheDiagnosticLogHoldsNoSecret)
{
    static QString log;
    log.clear();
    const QScopedValueRollback debug(MVK_Debug::isDebugLogsEnabled, true);
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { log += line; });
    backend.Initialize(peer.Url(), true, "hush-key");
    request.enableDebug = true;
    request.data = request.ToJson();
    Echo();
    qInstallMessageHandler(previous);

    Owner crashReports;
    crashReports.Listen(MVK_Debug::Breadcrumb(), [](const QString& line) { log += line; });
    MVK_Debug::isDebugLogsEnabled = false;
    MVK_Debug::Log("crumb " + request.data);

    EXPECT_THAT(log.toStdString(), testing::ContainsRegex("REQ.*RES.*crumb"));
    EXPECT_THAT(log.toStdString(), testing::Not(testing::ContainsRegex("hush|482913")));
}

TEST_F(BackendServiceTest, TheEngineClientRenewsItsConnectionsAfterTwoMinutes)
{
    MVK_EngineHttpClient clients;
    clients.SetInjector(injector);
    const auto connectionAfter = [&](double seconds) {
        clock.Step(seconds);
        QString port;
        clients.Get().Send({peer.Url("/connection")}, [&](const HttpResponse& answer) { port = answer.Text(); });
        EXPECT_TRUE(Eventually([&] { return traffic.IsSettled(); }));
        return port.toInt();
    };
    const int first = connectionAfter(0);
    EXPECT_EQ(connectionAfter(119), first);
    EXPECT_NE(connectionAfter(2), first);
}

TEST(BackendResponse, GivesARecordOnlyForABodyOfItsShape)
{
    MVK_BackendResponseVo response;
    const auto order = response.SetStatus(201).SetData(R"({"status":"pending","data":"x"})").GetData<OrderResponseVo>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->GetStatus(), 201);
    EXPECT_EQ(order->ToJson(), R"({"status":"pending"})");
    EXPECT_EQ(response.SetData("[1,2]").GetData<QList<int>>(), QList<int>({1, 2}));

    for (const char* body : {"", "null", "<html>", "[1]", R"({"status":{}})"})
        EXPECT_FALSE(response.SetData(body).GetData<OrderResponseVo>()) << body;
}

} // namespace
} // namespace ostrel::test

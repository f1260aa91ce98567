#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTraffic.h"
#include "services/location/MVK_LocationService.h"
#include "services/native/tests/DeviceServiceFixture.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtCore/qtestsupport_core.h>

namespace ostrel::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const MVK_Coordinates Kathmandu(85.324, 27.7172);

TEST(GeoJSON, EdgesHolesAndOrder)
{
    const auto areas = MVK_GeoJSON::Parse(R"({"features": [
        {"properties": {"name": "line"}, "geometry": {"type": "LineString", "coordinates": [[[0,0],[9,0],[9,9],[0,9]]]}},
        {"properties": {"name": "square"}, "geometry": {"type": "Polygon", "coordinates":
            [[[0,0],[4,0],[4,4],[0,4],[0,0]], [[1,1],[2,1],[2,2],[1,2]], []]}},
        {"properties": {"name": "pair"}, "geometry": {"type": "MultiPolygon", "coordinates":
            [[[[3,3],[5,3],[5,5],[3,5]]], [[[7,7,99],[8,7,99],[8,8,99],[7,8,99]]]]}}]})");
    const std::tuple<double, double, QString> cases[] = {{0, 2, "square"},   {4, 2, ""},           {2, 0, "square"},
                                                         {2, 4, ""},         {1.5, 1.5, "square"}, {3.5, 3.5, "square"},
                                                         {4.5, 4.5, "pair"}, {7.5, 7.5, "pair"},   {6, 6, ""}};
    for (const auto& [x, y, name] : cases)
        EXPECT_EQ(areas.NameAt({x, y}).value_or(""), name) << x << ", " << y;
}

struct LocationService : test::DeviceServiceFixture {
    LocationService()
    {
        injector->Share<HttpClient>(httpClient);
        web.listen(QHostAddress::LocalHost);
        const QString origin = QString("http://127.0.0.1:%1/").arg(web.serverPort());
        appModel.BuildConfig.outsideUrls = {origin, origin + "json/"};
        QObject::connect(&web, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = web.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                asked += client->readAll().split(' ').value(1);
                client->write("HTTP/1.0 200 OK\r\n\r\n" + answer);
                client->disconnectFromHost();
            });
        });
    }

    void AwaitWeb()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return traffic.IsSettled(); }));
    }
    QString Locate(const MVK_Coordinates& point)
    {
        service.GetLocation(point, hearPlace);
        AwaitWeb();
        return std::exchange(heard, {}).join(" and ");
    }

    NetworkTraffic traffic;
    HttpClient httpClient{traffic};
    QTcpServer web;
    QByteArray answer;
    QStringList asked;
    MVK_LocationService& service = Make<MVK_LocationService>();
    MVK_ILocationService::LocationCallback hearPlace = [this](const QString& state, const QString& country) {
        heard += state + '|' + country;
    };
};

TEST_F(LocationService, TheBuiltInBoundariesAnswerWithoutTheWeb)
{
    EXPECT_EQ(Locate({72.8777, 19.076}), "Maharashtra|India");
    EXPECT_EQ(Locate({78.4867, 17.385}), "Telangana|India");
    EXPECT_EQ(Locate({91.7362, 26.1445}), "Assam|India");
    EXPECT_EQ(Locate({2.3522, 48.8566}), "|France");

    appModel.AppConfig.securityChecks.webLocationCheckPlatforms = "";
    EXPECT_EQ(Locate(Kathmandu), "|Nepal");
    EXPECT_EQ(Locate({-30, 30}), "|");
    EXPECT_THAT(asked, IsEmpty());
}

TEST_F(LocationService, ANeighbourIsTestedAgainOverTheWeb)
{
    answer = R"({"address": {"state": "Bihar", "country": "India"}})";
    EXPECT_EQ(Locate(Kathmandu), "Bihar|India");
    EXPECT_THAT(asked, ElementsAre("/reverse?lat=27.7172&lon=85.324&zoom=18&format=json&accept-language=en-US"));

    for (const char* bad : {"", "<html>", R"({"error": "Unable to geocode"})"}) {
        answer = bad;
        EXPECT_EQ(Locate(Kathmandu), "|Nepal") << bad;
    }
}

TEST_F(LocationService, TheIpLookUpReplacesARunningOneAndKeepsTheModelCurrent)
{
    const auto hearCountry = [this](const auto& location) { heard += location ? location->countryCode : "none"; };
    answer = R"({"status": "SUCCESS", "countryCode": "IN", "lat": 12.5})";
    service.GetLocation(Kathmandu, hearPlace);
    service.GetIPLocation(hearCountry);
    AwaitWeb();
    EXPECT_TRUE(appModel.IPLocation);

    for (const char* bad : {R"({"status": "fail"})", "[1"}) {
        answer = bad;
        service.GetIPLocation(hearCountry);
        AwaitWeb();
        EXPECT_FALSE(appModel.IPLocation);
    }
    EXPECT_THAT(heard, ElementsAre("IN", "none", "none"));
}

TEST_F(LocationService, EveryRequestForCoordinatesIsAnsweredOnce)
{
    using enum MVK_ServiceStatus;
    const auto ask = [this](double seconds = 2) {
        QList<MVK_ServiceStatus> answers;
        for (int request = 0; request < 2; ++request)
            service.GetCoordinates([&](MVK_ServiceStatus status, const auto&) { answers += status; });
        clock.Advance(seconds);
        EXPECT_EQ(machine->Location.Status(), PositionSource::State::Stopped);
        return answers;
    };
    EXPECT_THAT(ask(), ElementsAre(ALREADY_RUNNING, SUCCESS));
    machine->Location.Position = {0, 0};
    EXPECT_THAT(ask(), ElementsAre(ALREADY_RUNNING, SERVICE_FAILED));
    machine->Location.StateOnceStarted = PositionSource::State::Initializing;
    EXPECT_THAT(ask(17), ElementsAre(ALREADY_RUNNING, SERVICE_FAILED));
    machine->Location.IsEnabled = false;
    EXPECT_THAT(ask(), ElementsAre(ALREADY_RUNNING, ACCESS_DENIED));
    machine->MissingPermissions = {Permission::FineLocation};
    machine->AnswerToPermission = PermissionAnswer::Denied;
    EXPECT_THAT(ask(), ElementsAre(ALREADY_RUNNING, PERMISSION_DENIED));
    EXPECT_THAT(machine->RequestedPermissions, ElementsAre(Permission::FineLocation));
}

TEST_F(LocationService, SettingsOpenThroughTheBridgeWhereItHasThem)
{
    service.OpenAppSettings();
    EXPECT_TRUE(log.contains("<MVK_LocationService/OpenAppSettings> Exception: "));

    device.Bridge()
        .Install("android.content.Intent")
        ->Define(NativeBridge::Constructor,
                 [](const NativeArguments& arguments) { return std::make_shared<NativeObject>(arguments[0].Text()); });
    device.Bridge().CurrentActivity()->Define(
        "startActivity", [this](const NativeArguments& arguments) { hear(arguments[0].As<NativeRef>()->ClassName()); });
    service.OpenLocationSettings();
    EXPECT_THAT(heard, ElementsAre("android.settings.LOCATION_SOURCE_SETTINGS"));
}

} // namespace
} // namespace ostrel::services

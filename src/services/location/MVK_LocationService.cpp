/*
 * Gets the device's position, names the state and country of a point, looks up a place from the IP
 * address, and opens Android's settings pages. Names come from boundary files first, parsed once
 * on threads of their own, and from the web where these do not settle the matter. Both web lookups
 * go through `AskWeb`, which shares one counter between them and delivers only the answer to the
 * newest request.
 */
#include "services/location/MVK_LocationService.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "platform/device/PositionSource.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "platform/text/Format.h"

namespace ostrel::services {

namespace {

const QString India = "India";
/// A point in one of these may be just across India's border, so the web is asked too.
const QString Neighbours =
    "Afghanistan,Bangladesh,Bhutan,China,Indonesia,Maldives,Myanmar,Nepal,Pakistan,Sri Lanka,Thailand";
const QString BoundariesFolder = ":/services/location/data/";
const QString IntentClass = "android.content.Intent";
constexpr int StartInNewTask = 0x10000000;
// With the second's wait before the source starts, a caller may wait about 16 seconds for an
// answer.
constexpr int MostWaitsForFix = 15;
constexpr double WaitSeconds = 1;
constexpr double WebTimeoutSeconds = 15;

struct MVK_LocationResponseVo {
    std::optional<MVK_AddressVo> address;

    void Fields(JsonFields& f) { f("address", address); }
};

// Only the first call starts a thread; `get` on the future then waits until the file is parsed.
// The test of `valid` has no lock, so the calls must come from one thread. A file that cannot be
// read is parsed as empty bytes and yields no features.
void ParseOnce(std::shared_future<MVK_GeoJSON>& collection, const QString& fileName)
{
    if (collection.valid())
        return;
    collection = std::async(std::launch::async, [fileName] {
        return MVK_GeoJSON::Parse(ReadFile(BoundariesFolder + fileName).value_or(QByteArray()));
    });
}

bool HasBody(const HttpResponse& response)
{
    return response.IsOk() && !response.body.isEmpty();
}

} // namespace

void MVK_LocationService::GetCoordinates(CoordinatesCallback callback)
{
    if (!callback)
        callback = [](auto&&...) {};
    // A second request is answered at once and not queued; the first one goes on.
    if (deviceRoutine)
        return callback(MVK_ServiceStatus::ALREADY_RUNNING, std::nullopt);

    // A fix takes a second at least, by when the boundaries are ready for the `GetLocation` that follows.
    InitializeGeoWorld();
    InitializeGeoIndia();
    deviceRoutine = StartRoutine(GettingCoordinates(std::move(callback)));
}

// Answers once on each path. Location not enabled gives `ACCESS_DENIED` or, without the
// permission, `PERMISSION_DENIED`; no fix in time gives `SERVICE_FAILED`. The callback is taken by
// value because the routine's frame must keep it across the waits.
Routine MVK_LocationService::GettingCoordinates(CoordinatesCallback callback)
{
    const QString tag = Tag("GettingCoordinates");
    if (device->HasPermission(Permission::FineLocation))
        MVK_Debug::Log(Format("{0} '{1}' is already authorised by the user.", tag, Permission::FineLocation));
    else
        device->RequestPermission(Permission::FineLocation);
    // The answer to the request is not awaited: the permission is simply read again after this
    // second.
    co_await RealSeconds(WaitSeconds);

    PositionSource& source = device->Position();
    const bool isGranted = device->HasPermission(Permission::FineLocation);
    const bool isEnabled = source.IsEnabledByUser();
    MVK_Debug::Log(Format("{0} HasUserAuthorizedPermission: {1}, IsEnabledByUser: {2}", tag, isGranted, isEnabled));
    if (!isEnabled) {
        callback(isGranted ? MVK_ServiceStatus::ACCESS_DENIED : MVK_ServiceStatus::PERMISSION_DENIED, std::nullopt);
        co_return;
    }

    source.Start();
    for (int waits = MostWaitsForFix; source.Status() == PositionSource::State::Initializing && waits > 0; --waits)
        co_await RealSeconds(WaitSeconds);
    MVK_Debug::Log(Format("{0} Status: {1}", tag, source.StatusName()));

    std::optional<MVK_Coordinates> coordinates;
    if (source.Status() == PositionSource::State::Running) {
        coordinates.emplace(source.LastFix().longitude, source.LastFix().latitude);
        MVK_Debug::Log(Format("{0} Coordinates: {1}", tag, coordinates->ToString()));
    }
    source.Stop();
    // A fix on null island is reported as failed, though its coordinates are passed along.
    const bool isFound = coordinates && !coordinates->IsNullIsland;
    callback(isFound ? MVK_ServiceStatus::SUCCESS : MVK_ServiceStatus::SERVICE_FAILED, coordinates);
}

// A point in Nepal is found in the boundaries, but the web is still asked, with "Nepal" as the
// fallback; a country that is neither India nor a neighbour is answered at once with an empty
// state. The callback is called unchecked, so it must be set, and it may run before this returns.
void MVK_LocationService::GetLocation(const MVK_Coordinates& coordinates, LocationCallback callback)
{
    InitializeGeoWorld();
    const std::optional<QString> country = geoWorld.get().NameAt(coordinates);
    if (!country)
        return GetLocationFromWeb(coordinates, "", std::move(callback));
    MVK_Debug::Log("<MVK_LocationService/GetLocation> Country: " + *country);

    if (country == India) {
        InitializeGeoIndia();
        if (const std::optional<QString> state = geoIndia.get().NameAt(coordinates)) {
            MVK_Debug::Log(Format("<MVK_LocationService/GetLocation> State: {0}, {1}", *state, India));
            return callback(*state, India);
        }
    }
    // India gets here only when none of its states contains the point.
    if (country == India || Neighbours.contains(*country))
        return GetLocationFromWeb(coordinates, *country, std::move(callback));
    callback("", *country);
}

void MVK_LocationService::GetLocationFromWeb(const MVK_Coordinates& point, const QString& fallbackCountry,
                                             LocationCallback callback)
{
    if (!appModel->AppConfig.securityChecks.IsWebLocationCheckEnabled())
        return callback("", fallbackCountry);

    const QString url = appModel->BuildConfig.outsideUrls.reverseGeocodingUrl
        + Format("reverse?lat={0}&lon={1}&zoom=18&format=json&accept-language=en-US", point.Latitude, point.Longitude);
    AskWeb("GetLocationFromWeb", url, [=, this](const HttpResponse& response) {
        QString state = "";
        QString country = fallbackCountry;
        const auto read = [&] {
            MVK_Debug::Log("<MVK_LocationService/GetLocationFromWeb> Response: " + response.Text());
            const auto address = FromJson<MVK_LocationResponseVo>(response.Text()).address;
            if (!address)
                throw JsonError("the answer has no address");
            // Set only after the address is known, so an answer without one leaves the fallback
            // country and an empty state.
            state = address->state;
            country = address->country;
            MVK_Debug::Log(Format("<MVK_LocationService/GetLocationFromWeb> Location: {0}, {1}", state, country));
        };
        if (HasBody(response))
            Attempt("GetLocationFromWeb", read);
        callback(state, country);
    });
}

void MVK_LocationService::GetIPLocation(IPLocationCallback callback)
{
    const QString& url = appModel->BuildConfig.outsideUrls.ipLocationUrl;
    AskWeb("GetIPLocationFromWeb", url, [this, callback = std::move(callback)](const HttpResponse& response) {
        const auto location = ReadIPLocation(response);
        if (!callback)
            return;
        // A failed lookup stores `nullopt` over the earlier place. Without a callback the model is
        // left alone.
        appModel->IPLocation = location;
        callback(location);
    });
}

std::optional<MVK_IPLocationResponseVo> MVK_LocationService::ReadIPLocation(const HttpResponse& response) const
{
    MVK_IPLocationResponseVo location;
    if (HasBody(response))
        Attempt("GetIPLocationFromWeb", [&] { location = FromJson<MVK_IPLocationResponseVo>(response.Text()); });
    // A good HTTP status is not enough: the answer must name its own success, in any letter case.
    if (location.status.compare("success", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    MVK_Debug::Log("<MVK_LocationService/GetIPLocationFromWeb> Response: " + response.Text());
    return location;
}

void MVK_LocationService::AskWeb(const char* operation, const QString& url,
                                 std::function<void(const HttpResponse&)> answered)
{
    MVK_Debug::Log(Tag(operation) + " Request: " + url);
    // Say a place lookup takes number 1 and an IP lookup number 2 before the first answer: that
    // answer finds 1 against 2 and is dropped, and its callback never runs.
    const auto answerIfNewest = [this, lookup = ++newestWebLookup, answered](const HttpResponse& response) {
        if (lookup == newestWebLookup)
            answered(response);
    };
    httpClient->Send({.url = url, .timeout = WebTimeoutSeconds}, Guard(answerIfNewest));
}

void MVK_LocationService::OpenAppSettings()
{
    Attempt("OpenAppSettings", [&] {
        const NativeBridge& bridge = device->Bridge();
        const NativeValue package = Activity()->Call("getPackageName");
        // Gives "package:" and the application's id, which tells the settings page whose details
        // to show.
        const NativeValue address =
            bridge.Class("android.net.Uri")->Call("fromParts", {QString("package"), package, {}});
        const NativeRef intent =
            bridge.New(IntentClass, {QString("android.settings.APPLICATION_DETAILS_SETTINGS"), address});
        intent->Call("addCategory", {QString("android.intent.category.DEFAULT")});
        intent->Call("setFlags", {StartInNewTask});
        Activity()->Call("startActivity", {intent});
    });
}

// This page belongs to the whole device, so unlike the one above it needs no address.
void MVK_LocationService::OpenLocationSettings()
{
    Attempt("OpenLocationSettings", [&] {
        const NativeRef intent =
            device->Bridge().New(IntentClass, {QString("android.settings.LOCATION_SOURCE_SETTINGS")});
        Activity()->Call("startActivity", {intent});
    });
}

void MVK_LocationService::InitializeGeoWorld()
{
    ParseOnce(geoWorld, "World.json");
}

void MVK_LocationService::InitializeGeoIndia()
{
    ParseOnce(geoIndia, "India.json");
}

} // namespace ostrel::services

#pragma once

#include "core/services/MVK_ILocationService.h"
#include "services/location/MVK_GeoJSON.h"
#include "services/native/DeviceService.h"

#include <future>

namespace ostrel {
class HttpClient;
struct HttpResponse;
class MVK_IAppModel;
} // namespace ostrel

namespace ostrel::services {

class MVK_LocationService : public MVK_ILocationService, public DeviceService {
public:
    void Initialize() override { }
    void GetCoordinates(CoordinatesCallback callback) override;
    void GetLocation(const MVK_Coordinates& coordinates, LocationCallback callback) override;
    void GetIPLocation(IPLocationCallback callback) override;
    void OpenAppSettings() override;
    void OpenLocationSettings() override;

private:
    /// Both begin to parse their file on another thread, once.
    void InitializeGeoWorld();
    void InitializeGeoIndia();

    Routine GettingCoordinates(CoordinatesCallback callback);
    void GetLocationFromWeb(const MVK_Coordinates& point, const QString& fallbackCountry, LocationCallback callback);
    std::optional<MVK_IPLocationResponseVo> ReadIPLocation(const HttpResponse& response) const;
    /// Takes the place of the web look-up that is under way, whose answer is then dropped.
    void AskWeb(const char* operation, const QString& url, std::function<void(const HttpResponse&)> answered);

    Inject<MVK_IAppModel> appModel{this};
    Inject<HttpClient> httpClient{this};
    RoutineHandle deviceRoutine;
    int newestWebLookup = 0;
    std::shared_future<MVK_GeoJSON> geoWorld;
    std::shared_future<MVK_GeoJSON> geoIndia;
};

} // namespace ostrel::services

#pragma once

#include "core/services/MVK_Coordinates.h"
#include "core/services/MVK_IPLocationResponseVo.h"

#include <functional>
#include <optional>

namespace ostrel {

struct MVK_LocationEnums {
    enum class MVK_ServiceStatus {
        ALREADY_RUNNING, ///< Another request is under way, and will answer its own caller.
        PERMISSION_DENIED, ///< Offer `OpenAppSettings`.
        ACCESS_DENIED, ///< The device's location is switched off: offer `OpenLocationSettings`.
        SERVICE_FAILED,
        SUCCESS,
    };
};
using MVK_ServiceStatus = MVK_LocationEnums::MVK_ServiceStatus;

/// Where the player is. Answers may come after the caller is gone: wrap callbacks in `Guard`.
///
/// One web look-up runs at a time. Starting another, by `GetLocation` or `GetIPLocation`, drops the callback of the
/// first.
class MVK_ILocationService {
public:
    using CoordinatesCallback = std::function<void(MVK_ServiceStatus, const std::optional<MVK_Coordinates>&)>;
    using LocationCallback = std::function<void(const QString& state, const QString& country)>;
    using IPLocationCallback = std::function<void(const std::optional<MVK_IPLocationResponseVo>&)>;

    virtual ~MVK_ILocationService() = default;

    virtual void Initialize() = 0;
    /// Asks for the permission if need be, and answers exactly once.
    virtual void GetCoordinates(CoordinatesCallback callback) = 0;
    /// Either name is empty when it is not known.
    virtual void GetLocation(const MVK_Coordinates& coordinates, LocationCallback callback) = 0;
    /// Also stores the answer, or the lack of one, in the application model.
    virtual void GetIPLocation(IPLocationCallback callback) = 0;
    virtual void OpenAppSettings() = 0;
    virtual void OpenLocationSettings() = 0;
};

} // namespace ostrel

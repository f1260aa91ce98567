#pragma once

#include <QString>
#include <functional>

namespace ostrel {

class MVK_IConnectivityService {
public:
    using ResultCallback = std::function<void(const QString&)>;

    virtual ~MVK_IConnectivityService() = default;

    virtual void Initialize() = 0;
    virtual bool IsConnected() = 0;
    /// The callback receives every result from now on, on the frame thread: wrap it in `Guard`.
    virtual void StartSpeedDetection(ResultCallback resultCallback) = 0;
};

} // namespace ostrel

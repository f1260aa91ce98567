#pragma once

#include "platform/device/PositionSource.h"

#include <memory>

class QGeoPositionInfoSource;

namespace ostrel {

/// The position that Qt Positioning gives.
class SystemPositionSource : public PositionSource {
public:
    SystemPositionSource();
    ~SystemPositionSource() override;

    bool IsEnabledByUser() override;
    void Start() override;
    void Stop() override;

private:
    /// Loads the system's source on first use; null when there is none.
    QGeoPositionInfoSource* Source();

    std::unique_ptr<QGeoPositionInfoSource> source;
};

} // namespace ostrel

#pragma once

#include "core/services/MVK_IEventReporter.h"

namespace ostrel {

class MVK_IAttributionService : public MVK_IEventReporter {
public:
    virtual void Start() = 0;

    /// The service's identifier of this installation.
    virtual QString AttributionId() const = 0;
    /// Both are empty until the service has reported where the installation came from.
    virtual QString InstallSource() const = 0;
    virtual QString InstallChannel() const = 0;
};

} // namespace ostrel
